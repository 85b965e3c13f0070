#pragma once
// The program's users' locale (decimal comma) for the life of the object,
// whatever the machine running the test uses; the earlier default comes back.
#include <QLocale>

class LocaleItaliano {
public:
    LocaleItaliano() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    ~LocaleItaliano() { QLocale::setDefault(FPrima); }
    LocaleItaliano(const LocaleItaliano&) = delete;
    LocaleItaliano& operator=(const LocaleItaliano&) = delete;

private:
    QLocale FPrima;
};
