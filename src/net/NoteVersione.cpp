#include "net/NoteVersione.h"

#include "pubblicazione/NomiPubblicazione.h"
#include "net/ScaricaPubblicato.h"
#include "net/ThreadRete.h"

QString LeggiNoteVersione(const QString& urlArchivio) {
    if (urlArchivio.isEmpty()) return {};
    return QString::fromUtf8(LeggiPubblicato(NomeNote(urlArchivio), TControllo::Firma)).trimmed();
}

void LeggiNoteVersioneThr(const QString& urlArchivio, const std::function<void(const QString& note)>& fatto) {
    AvviaInRete([urlArchivio, fatto] {
        const QString note = LeggiNoteVersione(urlArchivio);
        EseguiInGui([&] { fatto(note); });
    });
}
