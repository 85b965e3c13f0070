/*
 * TWebBrowser picks its view once, at construction: the factory from MotoreWeb when it returns
 * one, else the rich-text view. Every public call is then forwarded to that view. The view calls
 * back through PuoNavigare before a load and Caricata after it, and these turn into the
 * OnShouldStartLoading, OnDidFinishLoad and OnDidFail handlers.
 */
#include "ui/kit/WebBrowser.h"

#include "ui/kit/MotoreWeb.h"
#include "ui/kit/VistaWebTesto.h"

TWebBrowser::TWebBrowser(QWidget* parent) : TControl(parent) {
    resize(400, 300);
    const TCreaVistaWeb motore = MotoreWeb();
    // this goes in twice: as the parent widget and as the listener, through the private
    // TAscoltoVistaWeb base.
    FView = motore ? motore(this, this) : CreaVistaTesto(this, this);
    MarkInternal(FView->Widget());
    SetAlignOf(FView->Widget(), alClient);
    Realign();
}

bool TWebBrowser::PuoNavigare(const QUrl& url) {
    bool allow = true;
    // With no handler set, every navigation is allowed.
    if (OnShouldStartLoading) OnShouldStartLoading(this, url.toString(), allow);
    return allow;
}

void TWebBrowser::Caricata(bool ok, const QString& errore) {
    if (ok) {
        if (OnDidFinishLoad) OnDidFinishLoad(this, URL());
    } else if (OnDidFail) {
        OnDidFail(this, URL(), errore);
    }
}

void TWebBrowser::Navigate(const QString& url) {
    FRequested = url;
    FView->Carica(url.isEmpty() ? QUrl() : QUrl::fromUserInput(url));
}

// Only while the view's address is empty does URL return the text last passed to Navigate.
QString TWebBrowser::URL() const { return FView->Indirizzo().isEmpty() ? FRequested : FView->Indirizzo().toString(); }
void TWebBrowser::Reload() { FView->Ricarica(); }
void TWebBrowser::Stop() { FView->Ferma(); }
QString TWebBrowser::Title() const { return FView->Titolo(); }
void TWebBrowser::LeggiTesto(const std::function<void(const QString&)>& ricevi) const { FView->LeggiTesto(ricevi); }
