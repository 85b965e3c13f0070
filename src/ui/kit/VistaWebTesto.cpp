// The web view where there is no web engine: the page's HTML in Qt's rich
// text (as far as it goes: no scripts, a simple layout), its pictures fetched
// beside it, and a link under it that opens the page in the user's browser.
#include "ui/kit/WebBrowser.h"

#include "common/Esecuzione.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTimer>

namespace {

// The widget and the TVistaWeb the owner talks to are one object, so Widget() returns this.
// FIndirizzo is the page's address, Pagina the page reply in flight, Html the text last built, and
// Immagini caches pictures by absolute URL for every page the view shows.
class TVistaTesto : public QTextBrowser, public TVistaWeb {
public:
    TVistaTesto(TWebBrowser* owner, TAscoltoVistaWeb* ascolto)
        : QTextBrowser(owner), Owner(owner), Ascolto(ascolto), Rete(new QNetworkAccessManager(this)) {
        // QTextBrowser does not follow links itself. anchorClicked goes to Segui, which either
        // scrolls within the page or sends the link through the owner's Navigate, so every link is
        // checked like any other navigation.
        setOpenLinks(false);
        setFrameShape(QFrame::NoFrame);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { Segui(link); });
        // Pictures arrive one by one; the page is laid out again once for a burst of them.
        Rilayout.setSingleShot(true);
        // start() restarts a running single-shot timer. Pictures that finish less than 50 ms apart
        // therefore push the timeout back, and setHtml runs once, after the last one.
        Rilayout.setInterval(50);
        connect(&Rilayout, &QTimer::timeout, this, [this] { MostraHtml(); });
    }

    QWidget* Widget() override { return this; }
    // Nothing navigates by itself here, so the web area is asked on each request.
    void Carica(const QUrl& url) override {
        // An empty address skips the question; Apri then only clears the view and starts no
        // request.
        if (!url.isEmpty() && !Ascolto->PuoNavigare(url)) return;
        Apri(url);
    }
    QUrl Indirizzo() const override { return FIndirizzo; }
    // A reload goes straight to Apri, so PuoNavigare is not asked again for the same address.
    void Ricarica() override { Apri(FIndirizzo); }
    QString Titolo() const override { return FTitolo; }
    void LeggiTesto(const std::function<void(const QString&)>& ricevi) const override { ricevi(toPlainText()); }

    void Ferma() override {
        // Pagina is cleared before abort(). If finished fires during the abort, PaginaArrivata
        // finds the reply no longer matches Pagina and returns without reporting a failure.
        if (Pagina) {
            QNetworkReply* reply = Pagina;
            Pagina.clear();
            reply->abort();
            reply->deleteLater();
        }
    }

private:
    void Apri(const QUrl& url) {
        // Ferma comes first so the previous page's reply cannot land on the new page. The picture
        // cache is kept.
        Ferma();
        FIndirizzo = url;
        FTitolo.clear();
        Html.clear();
        clear();
        if (url.isEmpty()) return;
        QNetworkRequest richiesta(url);
        // With this policy, redirects are followed except from https to http. After redirects,
        // reply->url() is the final address that PaginaArrivata stores.
        richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        Pagina = Rete->get(richiesta);
        QNetworkReply* reply = Pagina;
        // The reply is captured by value, so the handler knows which reply finished even after
        // Pagina has moved on to a newer one.
        connect(reply, &QNetworkReply::finished, this, [this, reply] { PaginaArrivata(reply); });
    }

protected:
    // QTextDocument calls this for each resource while setHtml runs, and names are resolved
    // against the page address. An http(s) picture seen for the first time gets an empty
    // placeholder and a download, and an empty QVariant is returned. When the download succeeds
    // the image replaces the placeholder and Rilayout fires, and the next setHtml finds it in the
    // cache.
    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = FIndirizzo.resolved(name);
        if (type != QTextDocument::ImageResource || (url.scheme() != "http" && url.scheme() != "https"))
            return QTextBrowser::loadResource(type, name);
        if (const auto trovata = Immagini.constFind(url); trovata != Immagini.constEnd()) return *trovata;
        Immagini.insert(url, QImage());  // asked once; a picture that fails stays empty
        QNetworkReply* reply = Rete->get(QNetworkRequest(url));
        connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
            reply->deleteLater();
            QImage immagine;
            if (reply->error() == QNetworkReply::NoError && immagine.loadFromData(reply->readAll())) {
                Immagini.insert(url, immagine);
                Rilayout.start();
            }
        });
        return {};
    }

private:
    void PaginaArrivata(QNetworkReply* reply) {
        // deleteLater is queued first, so every path frees the reply, including one that has gone
        // stale.
        reply->deleteLater();
        if (reply != Pagina) return;
        Pagina.clear();
        const QUrl finale = reply->url();
        if (reply->error() != QNetworkReply::NoError) {
            // On failure FIndirizzo keeps the requested address, and the view stays as Apri
            // cleared it.
            Ascolto->Caricata(false, reply->errorString());
            return;
        }
        FIndirizzo = finale;
        const QByteArray corpo = reply->readAll();
        const QString tipo = reply->header(QNetworkRequest::ContentTypeHeader).toString().toLower();
        QImage immagine;
        // The type is lowercased, so "Image/PNG" matches too. An image/ body that does not decode
        // does not match text/plain, so it falls through to the last branch and is decoded as
        // text.
        if (tipo.startsWith(QLatin1String("image/")) && immagine.loadFromData(corpo)) {
            // An address of a picture shows the picture alone, as a browser does.
            Immagini.insert(finale, immagine);
            // The picture is cached under the final URL, so the loadResource call made by setHtml
            // finds it there without a second download.
            Html = QStringLiteral("<p align=\"center\"><img src=\"%1\"></p>").arg(finale.toString().toHtmlEscaped());
        } else if (tipo.startsWith(QLatin1String("text/plain"))) {
            Html = QStringLiteral("<pre>%1</pre>").arg(DecodificaTesto(corpo, tipo).toHtmlEscaped());
        } else {
            // Any other type, including a missing header, is handed to setHtml as the page's
            // markup.
            Html = DecodificaTesto(corpo, tipo);
        }
        MostraHtml();
        // The title is read only after setHtml has parsed the page.
        FTitolo = documentTitle();
        Ascolto->Caricata(true, {});
    }

    // The charset of the Content-Type header, else what the HTML itself declares (UTF-8 by default).
    static QString DecodificaTesto(const QByteArray& corpo, const QString& tipo) {
        // For "text/html; charset="iso-8859-1"; x=y", mid(charset + 8) gives "\"iso-8859-1\";
        // x=y", section keeps the text before ';', and trimming and removing quotes leave
        // iso-8859-1. An unknown name yields an invalid decoder and falls back to what the HTML
        // declares.
        const qsizetype charset = tipo.indexOf(QLatin1String("charset="));
        if (charset >= 0) {
            QStringDecoder decoder(tipo.mid(charset + 8).section(';', 0, 0).trimmed().remove('"').toLatin1().constData());
            if (decoder.isValid()) return decoder.decode(corpo);
        }
        QStringDecoder decoder = QStringDecoder::decoderForHtml(corpo);
        return decoder.isValid() ? QString(decoder.decode(corpo)) : QString::fromUtf8(corpo);
    }

    void MostraHtml() {
        // setHtml puts the view back at the top. Restoring the scroll value keeps the reader in
        // place when late pictures trigger a relayout.
        const int posizione = verticalScrollBar()->value();
        setHtml(Html);
        verticalScrollBar()->setValue(posizione);
    }

    void Segui(const QUrl& link) {
        const QUrl url = FIndirizzo.resolved(link);
        if (url.matches(FIndirizzo, QUrl::RemoveFragment) && url.hasFragment()) {
            scrollToAnchor(url.fragment());
            return;
        }
        Owner->Navigate(url.toString());
    }

    TWebBrowser* Owner;
    TAscoltoVistaWeb* Ascolto;
    QNetworkAccessManager* Rete;
    QUrl FIndirizzo;
    QString FTitolo;
    QPointer<QNetworkReply> Pagina;
    QString Html;
    QHash<QUrl, QImage> Immagini;
    QTimer Rilayout;
};

}  // namespace

// The label is made a child of the owner and aligned to its bottom edge. The view is aligned to
// the client area by the caller, so the label takes a strip under the page. Its href "#" is never
// followed; linkActivated passes the owner's URL() at click time to ApriDocumento.
TVistaWeb* CreaVistaTesto(TWebBrowser* owner, TAscoltoVistaWeb* ascolto) {
    auto* apri = new QLabel(owner);
    apri->setObjectName(QStringLiteral("ApriNelBrowser"));
    apri->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(TWebBrowser::tr("Apri nel browser").toHtmlEscaped()));
    apri->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    apri->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    apri->setContentsMargins(6, 3, 6, 3);
    apri->setToolTip(TWebBrowser::tr("La pagina completa, nel browser del sistema"));
    QObject::connect(apri, &QLabel::linkActivated, owner, [owner] { ApriDocumento(owner->URL()); });
    MarkInternal(apri);
    SetAlignOf(apri, alBottom);
    return new TVistaTesto(owner, ascolto);
}
