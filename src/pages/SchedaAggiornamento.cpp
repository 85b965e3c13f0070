/*
 * Derives what the Updates page asks of its cards: the file name an update goes under, whether any
 * card is on offer, and which card a download belongs to.
 */
#include "pages/SchedaAggiornamento.h"

#include <algorithm>

QString TSchedaAggiornamento::NomeLocale() const {
    QString nome = Nome;
    const qsizetype punto = nome.lastIndexOf(u'.');
    // punto > 0 keeps a leading dot: ".cfg" gives ".cfg.exe", while "App.zip" gives "App.exe".
    if (punto > 0) nome.truncate(punto);
    return nome + QStringLiteral(".exe");
}

bool TModelloAggiornamenti::QualcheOfferta() const {
    return std::any_of(Schede.begin(), Schede.end(), [](const TSchedaAggiornamento& s) { return s.isOfferta(); });
}

int TModelloAggiornamenti::IndiceDownload(const QString& download) const {
    if (download.isEmpty()) return -1;
    for (int i = 0; i < Schede.size(); ++i)
        if (Schede[i].Download == download) return i;
    return -1;
}
