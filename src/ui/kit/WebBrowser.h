#pragma once
// TWebBrowser: a web page inside a control. Keep it out of faded subtrees:
// an opacity effect above a web view composites the page against black.
#include "ui/kit/Control.h"

#include <QUrl>

class QWebEngineView;

class TWebBrowser : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE Navigate STORED false)
public:
    Q_INVOKABLE explicit TWebBrowser(QWidget* parent = nullptr);

    void Navigate(const QString& url);
    QString URL() const;
    void Reload();
    void Stop();
    QWebEngineView* View() const { return FView; }

    // Before a navigation: setting `allow` to false cancels it.
    std::function<void(QObject* sender, const QString& url, bool& allow)> OnShouldStartLoading;
    std::function<void(QObject* sender, const QString& url)> OnDidFinishLoad;
    std::function<void(QObject* sender, const QString& url, const QString& error)> OnDidFail;

private:
    QWebEngineView* FView = nullptr;
    QString FRequested;
};
