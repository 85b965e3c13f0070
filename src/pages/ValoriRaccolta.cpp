/*
 * Cleans and checks the values typed into the data-collection forms and reads whole euros from an
 * Italian-format number. The tax-number checks come from ControlliFiscali, where an empty answer
 * counts as a pass.
 */
#include "pages/ValoriRaccolta.h"

#include "common/ControlliFiscali.h"

#include <QLocale>
#include <cmath>

QString PulisciValore(const QString& valore) {
    QString v = valore.trimmed();
    // A lone LF counts as a line end too: left in, it would split the posted form.
    v.replace(QLatin1String("\r\n"), QLatin1String(" - "));
    v.replace(u'\r', QLatin1String(" - "));
    v.replace(u'\n', QLatin1String(" - "));
    while (v.contains(QLatin1String(" -  - "))) v.replace(QLatin1String(" -  - "), QLatin1String(" - "));
    v.remove(u'|');
    const QChar paragrafo(0x00A7);
    const QString doppio(2, paragrafo);
    // Apostrophes become a marker character first, so a run of any length shrinks to one marker
    // and then to exactly two apostrophes: "l'''x" gives "l''x".
    v.replace(u'\'', paragrafo);
    while (v.contains(doppio)) v.replace(doppio, paragrafo);
    v.replace(paragrafo, QLatin1String("''"));
    return v;
}

bool isValoreValido(const QString& valore, int minimo, TVerificaCampo verifica) {
    const QString t = valore.trimmed();
    // The length test comes before the kind's check, so a value of blanks alone fails vcValore
    // even with minimo 0.
    if (t.size() < minimo) return false;
    switch (verifica) {
    case vcValore:
        return !t.isEmpty();
    case vcEmail:
        return t.contains(u'@') && t.contains(u'.');
    case vcPartitaIVA:
        return CheckPartitaIVA(t).isEmpty();
    case vcCodiceFiscale:
        return CheckCodiceFiscale(t).isEmpty();
    case vcPartitaIVAOCodiceFiscale:
        return CheckPartitaIVA(t).isEmpty() || CheckCodiceFiscale(t).isEmpty();
    }
    return false;
}

qint64 EuroInteri(const QString& testo) {
    bool ok = false;
    const double v = QLocale(QLocale::Italian).toDouble(testo.trimmed(), &ok);
    // Text that is not a number, infinities and magnitudes of 9e15 or more give 0; anything else
    // is cut toward zero, so "1.234,99" gives 1234 and "-5,7" gives -5.
    if (!ok || !std::isfinite(v) || std::fabs(v) >= 9.0e15) return 0;
    return static_cast<qint64>(std::trunc(v));
}
