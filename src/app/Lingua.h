#pragma once
// The language of the user interface. The program is written in Italian; a
// translation is chosen by [CONFIG] Lingua ("it", "en"), or, when that is
// empty, by the system's language. Texts the maker's servers expect, file
// names, settings keys and log lines are never translated.
#include <QString>
#include <QTranslator>

class TLingua {
public:
    // Installs the translations of `lingua` (empty: the system's language) on
    // the running application, the toolkit's own texts included.
    explicit TLingua(const QString& lingua);
    ~TLingua();
    TLingua(const TLingua&) = delete;
    TLingua& operator=(const TLingua&) = delete;

    // The language the interface speaks: "it", or the translation's code.
    QString Codice() const { return FCodice; }

private:
    QTranslator FProgramma;
    QTranslator FToolkit;
    QString FCodice;
};

// [CONFIG] Lingua: empty follows the system.
QString LinguaImpostata();
