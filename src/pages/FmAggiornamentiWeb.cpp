// The brand's web site above the cards. The web view is attached only after
// the page's fade-in: under an opacity effect it would be drawn on black.
#include "pages/FmAggiornamenti.h"

#include "common/Contesto.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/WebBrowser.h"

void TfmAggiornamenti::CaricaSito() {
    const QString indirizzo = Contesto().AppStyle.HomePageUrl;
    // No address set: the notice says what a failed load would say.
    if (indirizzo.isEmpty()) {
        WebBrowser1DidFailLoadWithError();
        return;
    }
    if (!WebBrowser1) {
        WebBrowser1 = new TWebBrowser();
        WebBrowser1->SetName(QStringLiteral("WebBrowser1"));
        WebBrowser1->OnDidFail = [this](QObject*, const QString&, const QString&) { WebBrowser1DidFailLoadWithError(); };
    }
    WebBrowser1->Navigate(indirizzo);
}

void TfmAggiornamenti::StaccaWeb() {
    if (!WebBrowser1 || !WebBrowser1->parent()) return;
    WebBrowser1->hide();
    WebBrowser1->setParent(nullptr);
}

void TfmAggiornamenti::AttaccaWeb() {
    if (!Contesto().isBrowser || !WebBrowser1 || WebBrowser1->parent() || Modello.SitoAssente) return;
    WebBrowser1->setParent(Rectangle3);
    WebBrowser1->SetMargins(QMargins(3, 3, 3, 3));
    WebBrowser1->SetAlign(alClient);
    WebBrowser1->show();
    Rectangle3->Realign();
}

void TfmAggiornamenti::WebBrowser1DidFailLoadWithError() {
    Modello.SitoAssente = true;
    layOffline->show();
    layOffline->raise();
    if (WebBrowser1) {
        StaccaWeb();
        WebBrowser1->hide();
    }
}
