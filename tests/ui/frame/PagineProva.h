#pragma once
// Pages for the frame-host tests: each writes what its hosts ask of it into
// one shared journal ("class:operation").
#include "ui/frame/FrameView.h"
#include "ui/kit/Rectangle.h"

#include <QStringList>

class TSwipeMenu;
class TwsFrame;

QStringList& Diario();

class TPaginaProva : public TRectangle, public IFrameView {
    Q_OBJECT
public:
    explicit TPaginaProva(QWidget* parent, TAlphaColor colore);

    void InitFrame(TSwipeMenu* swipeMenu, TwsFrame* wsFrame) override;
    void ReleaseFrame() override { Annota("Release"); }
    void ActivateFrame() override { Annota("Activate"); }
    void DeactivateFrame() override { Annota("Deactivate"); }
    bool BackRequest() override;
    void MenuOpened() override { Annota("MenuOpened"); }
    void MenuClosed() override { Annota("MenuClosed"); }

    TSwipeMenu* Swipe = nullptr;
    TwsFrame* Host = nullptr;

private:
    void Annota(const char* op);
};

class TfmProvaUno : public TPaginaProva {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmProvaUno(QWidget* parent = nullptr) : TPaginaProva(parent, 0xFFE8F1FB) {}
};

class TfmProvaDue : public TPaginaProva {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmProvaDue(QWidget* parent = nullptr) : TPaginaProva(parent, 0xFFFFF4E0) {}
};

// A dialog-like page with a title and a card, for the overlay screenshots.
class TfmProvaDialogo : public TPaginaProva {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmProvaDialogo(QWidget* parent = nullptr);
};

// Registers the three classes under their names.
void RegistraPagineProva();
