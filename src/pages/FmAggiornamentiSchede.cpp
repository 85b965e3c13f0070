// A card of the Updates page drawn from its model: which of the offer,
// "Aggiornato" and the download row shows, and every text of the card.
#include "pages/FmAggiornamenti.h"

#include "common/VersioneFile.h"
#include "ui/frame/AniIndicator.h"
#include "ui/kit/Image.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"

namespace {

void Mostra(QWidget* w, bool visibile) {
    // A null widget is skipped, so a part FindObj does not return costs nothing.
    if (w) w->setVisible(visibile);
}

}  // namespace

void TfmAggiornamenti::Disegna(int i) {
    // Checks the index against both the model and the list, so an index valid in one but not the
    // other draws nothing.
    if (i < 0 || i >= Modello.Schede.size() || i >= uiList->Count()) return;
    const TSchedaAggiornamento& s = Modello.Schede[i];
    TuiListNode* card = uiList->Nodes().at(i);
    const bool ferma = s.Fase == TFaseScheda::Ferma;
    const bool fatta = s.Fase == TFaseScheda::Fatta;
    // Both InCorso and Interrotta show the download row. Only InCorso shows Annulla, and
    // Interrotta changes the caption.
    const bool scarica = s.Fase == TFaseScheda::InCorso || s.Fase == TFaseScheda::Interrotta;
    const QString offerta = FormattaVersione(QString::number(s.Pubblicata.intVersione));

    card->SetsValore(txAppName, s.Nome);
    if (auto* icona = qobject_cast<TImage*>(card->FindObj(imgAppUpdate))) icona->SetBitmap(s.Icona);
    card->SetsValore(txAppDescription, s.Descrizione);
    // An empty installed version leaves whatever text the card had before.
    if (!s.VersioneInstallata.isEmpty()) card->SetsValore(txAppVersion, tr("versione %1").arg(s.VersioneInstallata));
    card->SetsValore(txAppLastVersion, tr("Disponibile versione %1").arg(s.Pubblicata.Versione));

    if (!s.Ripristinabile.isEmpty()) card->SetsValore(btRipristina, tr("Ripristina %1").arg(s.Ripristinabile));
    // The restore link is hidden while isInVolo holds, even when a previous version exists.
    Mostra(card->FindObj(btRipristina), !s.Ripristinabile.isEmpty() && !s.isInVolo());
    card->SetsValore(btSalta, s.Saltata ? tr("Offri di nuovo") : tr("Salta questa versione"));
    Mostra(card->FindObj(btSalta), ferma && s.isNuova());
    Mostra(card->FindObj(btNovita), !fatta && s.isNuova() && !s.Note.isEmpty());

    // The bottom line: the offer, "Aggiornato" (or the skip), or the download.
    Mostra(card->FindObj(btAppdownload), s.isOfferta());
    card->SetsValore(txAppAggiornata, ferma && s.Saltata ? tr("Versione %1 saltata").arg(offerta) : tr("Aggiornato"));
    // Shown in Fatta, or in Ferma when no offer is up. In the skipped case the caption names the
    // skipped version instead of Aggiornato.
    Mostra(card->FindObj(txAppAggiornata), (ferma && !s.isOfferta()) || fatta);
    Mostra(card->FindObj(layImageDone), fatta);
    card->SetsValore(txAppAggiornamento,
                     s.Fase == TFaseScheda::Interrotta ? tr("aggiornamento interrotto") : tr("Aggiornamento"));
    // A negative percentage blanks the field, for example before any progress arrives. 42 shows as
    // (42%).
    card->SetsValore(txPercentDone, s.Percentuale < 0 ? QString() : QStringLiteral("(%1%)").arg(s.Percentuale));
    Mostra(card->FindObj(btAnnulla), s.Fase == TFaseScheda::InCorso);
    Mostra(card->FindObj(layAppDownloading), scarica);
    // Started again at every block, the indicator would never turn.
    auto* ani = qobject_cast<TAniIndicator*>(card->FindObj(aniDownload));
    // Starts or stops the indicator only when the running state has to change, picking up the
    // current accent colour as it does.
    if (ani && scarica != ani->Running()) {
        ani->SetColor(KitColor(ColoreAccento()));
        ani->SetRunning(scarica);
    }
}
