#pragma once
// Pages for the main-window tests: a main page with a few rows to look at,
// and an overlay form that closes with "CLOSE" or "EXIT" on request.
#include "ui/frame/FrameView.h"
#include "ui/kit/Rectangle.h"

class TwsFrame;

class TPaginaBase : public TRectangle, public IFrameView {
    Q_OBJECT
public:
    explicit TPaginaBase(QWidget* parent) : TRectangle(parent) {}
    void InitFrame(TSwipeMenu* swipeMenu, TwsFrame* wsFrame) override { Swipe = swipeMenu, Host = wsFrame; }
    void ActivateFrame() override {}

    TSwipeMenu* Swipe = nullptr;
    TwsFrame* Host = nullptr;
};

class TPaginaFinta : public TPaginaBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPaginaFinta(QWidget* parent = nullptr);
};

class TModuloFinto : public TPaginaBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TModuloFinto(QWidget* parent = nullptr);
};
