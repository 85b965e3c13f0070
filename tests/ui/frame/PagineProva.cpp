/*
 * Pages for the frame-host tests, each appending one "ClassName:operation" entry to a process-wide
 * list whenever a host calls it. Each page is a hit-testable filled rectangle without a stroke.
 * InitFrame keeps the swipe menu and host, and BackRequest passes the request on to the swipe
 * menu. The three page classes are registered so that they can be created by name.
 */
#include "PagineProva.h"

#include "ui/frame/FrameMenuData.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/kit/Text.h"

// A function-local static, created on first use and shared by every page; the tests clear it
// themselves.
QStringList& Diario() {
    static QStringList diario;
    return diario;
}

TPaginaProva::TPaginaProva(QWidget* parent, TAlphaColor colore) : TRectangle(parent) {
    SetFill(colore);
    SetStroke(0);
    SetHitTest(true);
}

void TPaginaProva::Annota(const char* op) {
    // metaObject() gives the most derived class, so a TfmProvaUno logs e.g. "TfmProvaUno:Init".
    Diario() << QString::fromLatin1(metaObject()->className()) + u':' + QLatin1String(op);
}

void TPaginaProva::InitFrame(TSwipeMenu* swipeMenu, TwsFrame* wsFrame) {
    Swipe = swipeMenu;
    Host = wsFrame;
    Annota("Init");
}

bool TPaginaProva::BackRequest() {
    Annota("BackRequest");
    // It returns false when no swipe menu was given.
    return Swipe && Swipe->GoBack();
}

TfmProvaDialogo::TfmProvaDialogo(QWidget* parent) : TPaginaProva(parent, 0xFFFFFFFF) {
    SetRadius(14);
    auto* titolo = new TText(this);
    titolo->SetText(QStringLiteral("Raccolta dati"));
    titolo->SetFontSize(20);
    titolo->SetFontBold(true);
    titolo->SetFontColor(QColor(0x1B, 0x40, 0x5D));
    titolo->SetAlign(alTop);
    titolo->SetMargins(QMargins(28, 24, 28, 0));
    titolo->resize(200, 40);
    auto* testo = new TText(this);
    testo->SetText(QStringLiteral("Pagina di prova mostrata sopra la finestra."));
    testo->SetFontSize(13);
    testo->SetFontColor(QColor(0x55, 0x5E, 0x68));
    testo->SetAlign(alTop);
    testo->SetMargins(QMargins(28, 4, 28, 0));
    testo->resize(200, 30);
}

void RegistraPagineProva() {
    RegistraClassePagina<TfmProvaUno>();
    RegistraClassePagina<TfmProvaDue>();
    RegistraClassePagina<TfmProvaDialogo>();
}
