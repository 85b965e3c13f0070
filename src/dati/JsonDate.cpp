/*
 * Converts date-times to and from the text used in JSON. Writing pads each part to a fixed width
 * and appends the local zone offset. Reading takes fixed character positions and turns each one
 * into a number on its own, so a malformed part becomes 0 instead of failing the whole text.
 */
#include "dati/JsonDate.h"

#include "dati/DataGiorni.h"

#include <cmath>
#include <cstdlib>

namespace {

// Characters da..a (1-based) as a number; 0 when missing or not a number.
double Parte(const QString& testo, int da, int a) {
    bool ok = false;
    double v = testo.mid(da - 1, a - da + 1).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

int ParteIntera(const QString& testo, int da, int a) {
    double v = Parte(testo, da, a);
    // Bounds the value so lround fits an int; 1e9 or more reads as 0.
    return std::fabs(v) < 1e9 ? int(std::lround(v)) : 0;
}

}  // namespace

QString TestoDataJSON(const QDateTime& valore) {
    const QDateTime data = valore.isValid() ? valore : DataDaGiorni(0);
    const QDate d = data.date();
    const QTime t = data.time();
    QString testo = QString::asprintf("%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3d", d.year(), d.month(), d.day(), t.hour(),
                                      t.minute(), t.second(), t.msec());
    // The offset of the local zone for this moment, the value read as local time.
    const int offset = QDateTime(d, t, Qt::LocalTime).offsetFromUtc();
    if (offset == 0)
        return testo + QLatin1Char('Z');
    // Turns the offset in seconds into whole minutes: -16200 gives 270, written "-04:30".
    const int minuti = std::abs(offset) / 60;
    return testo + QString::asprintf("%s%.02d:%.02d", offset < 0 ? "-" : "+", minuti / 60, minuti % 60);
}

QDateTime DataDaTestoJSON(const QString& testo) {
    int anno, mese, giorno;
    // Character 5 decides the order, so "yyyy-..." reads year first and anything else reads day
    // first.
    if (testo.size() >= 5 && testo.at(4) == QLatin1Char('-')) {
        anno = ParteIntera(testo, 1, 4);
        mese = ParteIntera(testo, 6, 7);
        giorno = ParteIntera(testo, 9, 10);
    } else {
        giorno = ParteIntera(testo, 1, 2);
        mese = ParteIntera(testo, 4, 5);
        anno = ParteIntera(testo, 7, 10);
    }
    return ComponiData(anno, mese, giorno, ParteIntera(testo, 12, 13), ParteIntera(testo, 15, 16),
                       ParteIntera(testo, 18, 19), ParteIntera(testo, 21, 23));
}
