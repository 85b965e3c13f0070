// The web view on Qt WebEngine, built as a module that the program loads with
// its first web area (MotoreWebCaricatore.cpp).
#include "ui/kit/VistaWeb.h"

#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace QtWebEngineCore {
// The engine's own start routine: the GL context its pages share. Linked in,
// the engine runs it before the application exists; loaded late, it is ours to run.
Q_DECL_IMPORT void initialize();
}  // namespace QtWebEngineCore

namespace {

// Asks the web area before each navigation of the main frame.
class TGuardedPage : public QWebEnginePage {
public:
    TGuardedPage(QObject* parent, TAscoltoVistaWeb* ascolto) : QWebEnginePage(parent), Ascolto(ascolto) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        return !isMainFrame || Ascolto->PuoNavigare(url);
    }

private:
    TAscoltoVistaWeb* Ascolto;
};

class TVistaWebEngine : public QWebEngineView, public TVistaWeb {
public:
    TVistaWebEngine(QWidget* parent, TAscoltoVistaWeb* ascolto) : QWebEngineView(parent) {
        setPage(new TGuardedPage(this, ascolto));
        // A failed load is told by the program's own notice, in its language:
        // never the engine's English error page.
        settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        connect(this, &QWebEngineView::loadFinished, this,
                [ascolto](bool ok) { ascolto->Caricata(ok, ok ? QString() : QStringLiteral("load failed")); });
    }

    QWidget* Widget() override { return this; }
    void Carica(const QUrl& url) override { setUrl(url); }
    QUrl Indirizzo() const override { return url(); }
    void Ricarica() override { reload(); }
    void Ferma() override { stop(); }
    QString Titolo() const override { return title(); }
    void LeggiTesto(const std::function<void(const QString&)>& ricevi) const override { page()->toPlainText(ricevi); }
};

}  // namespace

extern "C" Q_DECL_EXPORT TVistaWeb* QvCreaVistaWeb(QWidget* parent, TAscoltoVistaWeb* ascolto) {
    static const bool avviato = (QtWebEngineCore::initialize(), true);
    (void)avviato;
    return new TVistaWebEngine(parent, ascolto);
}
