#pragma once
// TWebBrowser: a web page inside a control. Keep it out of faded subtrees:
// an opacity effect above a web view composites the page against black.
// The page shows in Qt WebEngine where it can be loaded (MotoreWeb.h);
// elsewhere in Qt's rich text, with a link that opens it in the user's browser.
#include "ui/kit/Control.h"
#include "ui/kit/VistaWeb.h"

#include <QUrl>

class TWebBrowser : public TControl, private TAscoltoVistaWeb {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE Navigate STORED false)
public:
    Q_INVOKABLE explicit TWebBrowser(QWidget* parent = nullptr);

    void Navigate(const QString& url);
    QString URL() const;
    void Reload();
    void Stop();
    // The page's title once it has loaded.
    QString Title() const;
    // The text the area shows, handed to `ricevi` once the view has it.
    void LeggiTesto(const std::function<void(const QString&)>& ricevi) const;

    // Before a navigation: setting `allow` to false cancels it.
    std::function<void(QObject* sender, const QString& url, bool& allow)> OnShouldStartLoading;
    std::function<void(QObject* sender, const QString& url)> OnDidFinishLoad;
    std::function<void(QObject* sender, const QString& url, const QString& error)> OnDidFail;

private:
    bool PuoNavigare(const QUrl& url) override;
    void Caricata(bool ok, const QString& errore) override;

    TVistaWeb* FView = nullptr;
    QString FRequested;
};
