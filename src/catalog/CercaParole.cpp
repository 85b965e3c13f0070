#include "catalog/CercaParole.h"

#include <QStringList>

namespace {

QString Normalizza(const QString& s) {
    QString t = s.toUpper();
    t.replace(u',', u' ');
    t.replace(u';', u' ');
    // QString::replace does not rescan what it wrote: a run of three blanks leaves two.
    t.replace(QLatin1String("  "), QLatin1String(" "));
    return t;
}

}  // namespace

bool CercaParole(const QString& Testo, const QString& Cerca) {
    const QString testo = Normalizza(Testo);
    const QStringList parole = Normalizza(Cerca).split(u' ', Qt::KeepEmptyParts);
    for (const QString& parola : parole)
        if (parola.isEmpty() || !testo.contains(parola)) return false;
    return true;
}
