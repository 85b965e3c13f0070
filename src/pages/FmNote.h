#pragma once
// The release notes of a version, an overlay page: the title comes in the
// host's first text, the maker's Markdown in its second, shown as rich text.
#include "ui/frame/FrameView.h"
#include "ui/kit/Layout.h"

class QTextBrowser;
class TRectangle;
class TText;

class TfmNote : public TLayout, public IFrameView {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmNote(QWidget* parent = nullptr);

    void InitFrame(TSwipeMenu* swipeMenu, TwsFrame* wsFrame) override;
    void ActivateFrame() override;

    TwsFrame* wsFrame = nullptr;
    TRectangle* rSfondo = nullptr;
    TText* txTitolo = nullptr;
    TText* btChiudi = nullptr;
    QTextBrowser* tbNote = nullptr;

    void btChiudiClick();

    // Shows the notes of `app`'s `versione` in the overlay host `host`.
    static void Apri(TwsFrame* host, const QString& app, const QString& versione, const QString& note);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
