#include "dati/DataGiorni.h"

#include <cmath>

namespace {
constexpr qint64 kMsGiorno = 86400000;
const QDate kEpoca(1899, 12, 30);
// Beyond this the day count is no date any calendar can hold.
constexpr double kMaxGiorni = 2958466.0;  // 1 January 10000
}

QDateTime DataDaGiorni(double giorni) {
    if (!std::isfinite(giorni) || std::fabs(giorni) >= kMaxGiorni)
        return {};
    // The whole part counts days, the fraction is the time of day even for
    // negative counts (-1.25 is 29 December 1899 06:00).
    double interi = std::trunc(giorni);
    qint64 ms = qint64(std::llround(std::fabs(giorni - interi) * kMsGiorno));
    qint64 giorno = qint64(interi);
    if (ms >= kMsGiorno) {
        ms -= kMsGiorno;
        giorno += giorni < 0 ? -1 : 1;
    }
    return QDateTime(kEpoca.addDays(giorno), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

double GiorniDaData(const QDateTime& data) {
    if (!data.isValid())
        return 0;
    double giorno = double(kEpoca.daysTo(data.date()));
    double frazione = double(data.time().msecsSinceStartOfDay()) / kMsGiorno;
    return giorno >= 0 ? giorno + frazione : giorno - frazione;
}

QDateTime ComponiData(int anno, int mese, int giorno, int ore, int minuti, int secondi, int millisecondi) {
    if (anno < 1 || anno > 9999)
        return {};
    QDate d(anno, mese, giorno);
    QTime t(ore, minuti, secondi, millisecondi);
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}
