/*
 * Writes and reads the one-line version file: RigaVersione joins name, digits and date with "|",
 * and InterpretaVersione splits a text back into a TVersioneApp, turning unreadable numbers into 0
 * and unreadable dates into DataNulla().
 */
#include "pubblicazione/FileVersione.h"

#include <algorithm>

QDate DataNulla() { return QDate(1899, 12, 31); }

QByteArray RigaVersione(const QString& nome, const QString& cifre, const QDate& data) {
    return (nome + u'|' + cifre + u'|' + data.toString(QStringLiteral("ddMMyyyy"))).toUtf8() + "\r\n";
}

QString CampoVersione(const QString& testo, int indice) { return testo.split(u'|').value(indice); }

QString FormattaVersione(const QString& cifre) {
    // cut is never below 0, so fewer than two digits all go after the dot.
    const qsizetype cut = std::max<qsizetype>(0, cifre.size() - 2);
    return cifre.left(cut) + u'.' + cifre.mid(cut);
}

int InteroVersione(const QString& testo) {
    // Digits and nothing else: a trailing line end or blank must not be taken as part of a number.
    const bool cifre = !testo.isEmpty() && std::all_of(testo.begin(), testo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!cifre) return 0;
    bool ok = false;
    const int n = testo.toInt(&ok, 10);
    return ok ? n : 0;
}

QDate DataVersione(const QString& campo) {
    // The trailing CR LF of the last field lies past character 8 and is never read; a field that
    // is too short gives empty parts, hence 0 and an invalid date: "0106" gives DataNulla().
    const QDate d(InteroVersione(campo.mid(4, 4)), InteroVersione(campo.mid(2, 2)), InteroVersione(campo.mid(0, 2)));
    return d.isValid() ? d : DataNulla();
}

TVersioneApp InterpretaVersione(const QString& testo) {
    TVersioneApp v;
    v.NomeFile = CampoVersione(testo, 0);
    const QString cifre = CampoVersione(testo, 1);
    v.intVersione = InteroVersione(cifre);
    v.Versione = FormattaVersione(cifre);
    v.Data = DataVersione(CampoVersione(testo, 2));
    return v;
}
