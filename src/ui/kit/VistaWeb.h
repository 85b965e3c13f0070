#pragma once
// What a web area needs from the view that shows its page. Two views exist:
// Qt WebEngine's, built as a module of its own and loaded on the first web
// area (MotoreWeb.h), and the rich-text one used where the engine is missing.
// The module sees only this header and Qt, so keep it free of the kit's types.
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// What the view tells the web area.
class TAscoltoVistaWeb {
public:
    // Before a navigation of the main frame: false cancels it.
    virtual bool PuoNavigare(const QUrl& url) = 0;
    virtual void Caricata(bool ok, const QString& errore) = 0;

protected:
    ~TAscoltoVistaWeb() = default;
};

class TVistaWeb {
public:
    virtual ~TVistaWeb() = default;
    // The widget, owned by the parent it was made with.
    virtual QWidget* Widget() = 0;
    virtual void Carica(const QUrl& url) = 0;
    // Where the view is, empty before anything has loaded.
    virtual QUrl Indirizzo() const = 0;
    virtual void Ricarica() = 0;
    virtual void Ferma() = 0;
    virtual QString Titolo() const = 0;
    virtual void LeggiTesto(const std::function<void(const QString&)>& ricevi) const = 0;
};

// The module's one entry point.
using TCreaVistaWeb = TVistaWeb* (*)(QWidget* parent, TAscoltoVistaWeb* ascolto);
inline constexpr const char* kSimboloCreaVistaWeb = "QvCreaVistaWeb";
