/*
 * Shows the release notes of a version in a sheet hosted by a TwsFrame. Apri sets the host's size
 * and back-click, creates the page, and passes the title and Markdown as the two texts of
 * ShowFrame. ActivateFrame reads them back from StData1 and StData2 into the title bar and a
 * read-only text browser. The close button and Esc inside the text both save CLOSE to the host.
 */
#include "pages/FmNote.h"

#include "pages/ControlliRaccolta.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"

#include <QKeyEvent>
#include <QTextBrowser>

namespace {

// The notes come from the maker's server: they show as text and pictures
// already inside them, never reach for a file or address of their own.
class TTestoNote : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Returns an empty value for every resource request, so nothing the Markdown points to by
    // address is fetched.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

}  // namespace

TfmNote::TfmNote(QWidget* parent) : TLayout(parent) {
    setObjectName(QStringLiteral("fmNote"));
    resize(640, 480);
    SetHitTest(true);
    rSfondo = SfondoRaccolta(this);
    BarraTitoloRaccolta(rSfondo, {}, &btChiudi);
    // The title text is looked up by the name BarraTitoloRaccolta gave it, since that call returns
    // only the close button.
    txTitolo = rSfondo->findChild<TText*>(QStringLiteral("txTitolo"));
    btChiudi->OnClick = [this](QObject*) { btChiudiClick(); };

    auto* area = new TLayout(rSfondo);
    area->SetName(QStringLiteral("layNote"));
    area->SetAlign(alClient);
    area->SetPadding(QMargins(20, 0, 20, 20));
    area->SetHitTest(true);
    tbNote = new TTestoNote(area);
    tbNote->setObjectName(QStringLiteral("tbNote"));
    // Links in the notes are not followed when clicked. Tab moves focus onward instead of staying
    // in the text.
    tbNote->setOpenLinks(false);
    tbNote->setTabChangesFocus(true);
    tbNote->setFrameShape(QFrame::NoFrame);
    tbNote->setStyleSheet(QStringLiteral("QTextBrowser { background: #FFFFFF; color: #0D2436; border-radius: 8px; "
                                         "padding: 12px; font-size: 15px; }"));
    tbNote->installEventFilter(this);
    // The kit does not align the text browser, so its geometry follows the area on each resize,
    // minus the padding. An area of 600 x 400 gives 560 x 380 at (20, 0).
    area->OnResize = [this, area](QObject*) { tbNote->setGeometry(area->rect().marginsRemoved(area->Padding())); };
}

void TfmNote::InitFrame(TSwipeMenu*, TwsFrame* frame) { wsFrame = frame; }

void TfmNote::ActivateFrame() {
    const QString titolo = wsFrame ? wsFrame->StData1 : QString();
    txTitolo->SetText(titolo);
    tbNote->setMarkdown(wsFrame ? wsFrame->StData2 : QString());
    tbNote->setAccessibleName(titolo);
    tbNote->setFocus(Qt::OtherFocusReason);
}

void TfmNote::Apri(TwsFrame* host, const QString& app, const QString& versione, const QString& note) {
    host->FrameSizePerc = 85;
    host->BkClickGoBack = true;
    // When the host cannot create the page, nothing is raised or shown.
    if (!host->CreateFrame(QStringLiteral("TfmNote"), false)) return;
    host->raise();
    // The title reads as application, then the version, in the translated pattern; the notes
    // travel as the second text.
    host->ShowFrame(nullptr, nullptr, nullptr, 0, 0, tr("%1: novità della versione %2").arg(app, versione), note);
}

void TfmNote::btChiudiClick() {
    if (wsFrame) wsFrame->Save({}, nullptr, {}, nullptr, {}, 0, 0, QStringLiteral("CLOSE"));
}

bool TfmNote::eventFilter(QObject* watched, QEvent* e) {
    // The text keeps the arrows for reading; Esc closes, as the close button does.
    if (watched == tbNote && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        btChiudiClick();
        return true;
    }
    return TLayout::eventFilter(watched, e);
}
