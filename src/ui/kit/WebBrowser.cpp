#include "ui/kit/WebBrowser.h"

#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Asks the control before each navigation of the main frame.
class TGuardedPage : public QWebEnginePage {
public:
    TGuardedPage(TWebBrowser* owner) : QWebEnginePage(owner), Owner(owner) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (!isMainFrame || !Owner->OnShouldStartLoading) return true;
        bool allow = true;
        Owner->OnShouldStartLoading(Owner, url.toString(), allow);
        return allow;
    }

private:
    TWebBrowser* Owner;
};

} // namespace

class TWebBrowser::Vista : public QWebEngineView {
public:
    using QWebEngineView::QWebEngineView;
};

TWebBrowser::TWebBrowser(QWidget* parent) : TControl(parent) {
    resize(400, 300);
    FView = new Vista(this);
    MarkInternal(FView);
    SetAlignOf(FView, alClient);
    FView->setPage(new TGuardedPage(this));
    // A failed load is told by the program's own notice, in its language:
    // never the engine's English error page.
    FView->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(FView, &QWebEngineView::loadFinished, this, [this](bool ok) {
        const QString url = FView->url().isEmpty() ? FRequested : FView->url().toString();
        if (ok) {
            if (OnDidFinishLoad) OnDidFinishLoad(this, url);
        } else if (OnDidFail) {
            OnDidFail(this, url, QStringLiteral("load failed"));
        }
    });
    Realign();
}

void TWebBrowser::Navigate(const QString& url) {
    FRequested = url;
    FView->setUrl(QUrl::fromUserInput(url));
}

QString TWebBrowser::URL() const { return FView->url().isEmpty() ? FRequested : FView->url().toString(); }
void TWebBrowser::Reload() { FView->reload(); }
void TWebBrowser::Stop() { FView->stop(); }
QString TWebBrowser::Title() const { return FView->title(); }
void TWebBrowser::LeggiTesto(const std::function<void(const QString&)>& ricevi) const {
    FView->page()->toPlainText(ricevi);
}
