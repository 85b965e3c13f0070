/*
 * Builds the shared pieces of the two data-collection pages and sends their records. Each builder
 * creates a kit control parented to the given widget and returns it for the caller to place or
 * keep. Sending runs under a busy cursor and shows an error box when the record is refused.
 */
#include "pages/ControlliRaccolta.h"

#include "ui/kit/Accessibilita.h"
#include "common/Log.h"
#include "net/InvioDati.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"

#include <QApplication>
#include <QCoreApplication>

namespace {
constexpr TAlphaColor kTitolo = 0xFF0D2436;
}

TRectangle* SfondoRaccolta(QWidget* page) {
    auto* r = new TRectangle(page);
    r->SetName(QStringLiteral("rSfondo"));
    r->SetAlign(alContents);
    r->SetFill(0xFFF4F6F9);
    r->SetStroke(0);
    r->SetRadius(12);
    return r;
}

TLayout* BarraTitoloRaccolta(QWidget* sfondo, const QString& titolo, TText** btChiudi) {
    auto* layTop = new TLayout(sfondo);
    layTop->SetName(QStringLiteral("layTop"));
    // The bar starts as wide as the background and 56 high; alTop then keeps it pinned to the top
    // edge.
    layTop->resize(sfondo->width(), 56);
    layTop->SetAlign(alTop);
    layTop->SetHitTest(true);
    auto* txTitolo = Testo(layTop, QStringLiteral("txTitolo"), titolo, 18, kTitolo);
    txTitolo->SetFontBold(true);
    txTitolo->SetWordWrap(true);
    txTitolo->SetAlign(alClient);
    txTitolo->SetMargins(QMargins(20, 0, 8, 0));
    // The close mark is a text glyph in a 56 by 56 square at the bar's right, as tall as the bar.
    // It turns its own hit test back on, so it takes taps while the title, built by Testo without
    // hit testing, does not.
    auto* chiudi = Testo(layTop, QStringLiteral("btChiudiTop"), QStringLiteral("\u2715"), 22, kTitolo);
    chiudi->resize(56, 56);
    chiudi->SetAlign(alRight);
    chiudi->SetHorzAlign(taCenter);
    chiudi->SetHitTest(true);
    chiudi->setCursor(Qt::PointingHandCursor);
    RendiOperabile(chiudi, QAccessible::Button, QCoreApplication::translate("ControlliRaccolta", "Chiudi"));
    SegnaAnnulla(chiudi);
    *btChiudi = chiudi;
    return layTop;
}

TRectangle* PulsanteRaccolta(QWidget* parent, const QString& name, const QString& caption, int width) {
    auto* b = new TRectangle(parent);
    b->SetName(name);
    // With a height of 40, a radius of 20 gives fully rounded ends. No fill is set here, so the
    // caller colours the button. The caption is named "tx" plus the button name, so "Invia" gives
    // "txInvia".
    b->resize(width, 40);
    b->SetRadius(20);
    b->SetStroke(0);
    b->setCursor(Qt::PointingHandCursor);
    RendiOperabile(b);
    auto* t = Testo(b, QStringLiteral("tx") + name, caption, 16, 0xFFFFFFFF);
    t->SetFontBold(true);
    t->SetHorzAlign(taCenter);
    t->SetAlign(alClient);
    return b;
}

bool InviaRaccolta(const char* chiaveServer, const QString& percorso, const QString& record, qint32 chiave) {
    // InviaRecordDati returns its verdict directly, so the busy cursor lasts for the whole post.
    // The cursor is restored before any message box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool accettato = InviaRecordDati(chiaveServer, percorso, record, chiave);
    QApplication::restoreOverrideCursor();
    if (!accettato)
        MsgBox(QCoreApplication::translate("ControlliRaccolta",
                                           "Errore tramsissione dati, controllare connessione internet o contattare "
                                           "il servizio tecnico."),
               1);
    return accettato;
}
