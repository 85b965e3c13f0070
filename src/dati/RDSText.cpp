/*
 * Converts between the pipe-separated text form and typed values. A structure text is split into
 * typed entries, a data line is split into fields, and each field is read as its column's type.
 * Strings travel percent-encoded, with "+" read as a space, and "<null>" stands for a null value
 * in any column.
 */
#include "dati/RDSText.h"

#include "dati/DataGiorni.h"
#include "dati/RDSValue.h"

#include <QLocale>
#include <QStringDecoder>
#include <QUrl>

const QString kNullRDS = QStringLiteral("<null>");

namespace {

// Numbers of list files use "."; the user's separator is accepted too.
double NumeroTesto(const QString& testo, bool* ok) {
    QLocale locale;
    QString t = testo.trimmed();
    // Dots become the user's decimal point before parsing: with a ',' locale, "3.5" turns into
    // "3,5" and reads as 3.5. A text that does not parse gives 0.
    t.replace(QLatin1Char('.'), locale.decimalPoint());
    double v = locale.toDouble(t, ok);
    return *ok ? v : 0.0;
}

int CifreInt(const QString& testo, int da, int quante, bool* ok) {
    return testo.mid(da, quante).toInt(ok);
}

// "yyyy-mm-dd hh:nn:ss" by position; invalid gives no date.
QDateTime DataPosizionale(const QString& testo) {
    bool ok = false;
    int anno = CifreInt(testo, 0, 4, &ok);
    if (!ok)
        return {};
    int mese = CifreInt(testo, 5, 2, &ok);
    if (!ok)
        return {};
    int giorno = CifreInt(testo, 8, 2, &ok);
    if (!ok)
        return {};
    // The date parts are required. Time parts that are missing or not digits count as 0, so a text
    // cut after the minutes gets 0 seconds.
    int ore = CifreInt(testo, 11, 2, &ok);
    if (!ok)
        ore = 0;
    int minuti = CifreInt(testo, 14, 2, &ok);
    if (!ok)
        minuti = 0;
    int secondi = CifreInt(testo, 17, 2, &ok);
    if (!ok)
        secondi = 0;
    return ComponiData(anno, mese, giorno, ore, minuti, secondi);
}

bool isHex(QChar c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

QString SeparaNomeStruttura(const QString& struttura, QString* nome) {
    int uguale = struttura.indexOf(QLatin1Char('='));
    if (nome)
        *nome = uguale >= 0 ? struttura.left(uguale) : QString();
    return uguale >= 0 ? struttura.mid(uguale + 1) : struttura;
}

QList<TVoceStrutturaRDS> VociStrutturaRDS(const QString& struttura) {
    QList<TVoceStrutturaRDS> voci;
    const QString corpo = SeparaNomeStruttura(struttura);
    for (const QString& voce : corpo.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        int dp = voce.indexOf(QLatin1Char(':'));
        // An entry with no ':' is a string column named by the whole entry. An empty letter before
        // ':' also gives a string column, and an unknown letter gives rdsNull.
        if (dp < 0)
            voci.append({rdsString, voce});
        else
            voci.append({TipoRDSDaLettera(voce.left(dp).trimmed()), voce.mid(dp + 1)});
    }
    return voci;
}

// An empty line still gives one empty field, and a line of just "|" gives one as well.
QStringList CampiRigaRDS(const QString& riga) {
    QStringList campi = riga.split(QLatin1Char('|'));
    // The last field is followed by "|": what comes after it is no field.
    if (riga.endsWith(QLatin1Char('|')))
        campi.removeLast();
    return campi;
}

QVariant ValoreCampoRDS(TRDSType tipo, const QString& testo) {
    // An empty field is null for every type except string, where it stays an empty text.
    if (testo == kNullRDS || (testo.isEmpty() && tipo != rdsString))
        return {};
    bool ok = false;
    switch (tipo) {
    case rdsInteger: {
        int n = testo.trimmed().toInt(&ok);
        // Text that is not a number gives 0 rather than null.
        return ok ? n : 0;
    }
    case rdsSmallint: {
        short n = testo.trimmed().toShort(&ok);
        return QVariant::fromValue<short>(ok ? n : 0);
    }
    case rdsCurrency:
        return ArrotondaValuta(NumeroTesto(testo, &ok));
    case rdsFloat:
        return NumeroTesto(testo, &ok);
    case rdsDateTime: {
        // A text with ':' is tried as a positional date first. If its day number is not positive,
        // it falls back to being read as a day count, as any other text is.
        if (testo.contains(QLatin1Char(':'))) {
            QDateTime d = DataPosizionale(testo);
            if (GiorniDaData(d) > 0)
                return d;
        }
        return DataDaGiorni(NumeroTesto(testo, &ok));
    }
    case rdsString:
        return DecodificaTestoRDS(testo);
    case rdsBoolean:
        return testo == QLatin1String("1");
    default:
        return {};
    }
}

QString CodificaTestoRDS(const QString& testo) {
    return QString::fromLatin1(QUrl::toPercentEncoding(testo));
}

QString DecodificaTestoRDS(const QString& testo) {
    QByteArray byte;
    byte.reserve(testo.size());
    qsizetype inizioLetterale = 0;
    auto aggiungiLetterale = [&](qsizetype fine) {
        byte.append(QStringView(testo).mid(inizioLetterale, fine - inizioLetterale).toUtf8());
    };
    for (qsizetype i = 0; i < testo.size(); ++i) {
        QChar c = testo.at(i);
        if (c != QLatin1Char('%') && c != QLatin1Char('+'))
            continue;
        aggiungiLetterale(i);
        if (c == QLatin1Char('+')) {
            byte.append(' ');
        } else {
            // A '%' without two hex digits after it makes the whole text count as not encoded.
            if (i + 2 >= testo.size() || !isHex(testo.at(i + 1)) || !isHex(testo.at(i + 2)))
                return testo;
            // "%C3%A8" adds the bytes 0xC3 and 0xA8, which the UTF-8 decoding below joins into one
            // character.
            byte.append(char(testo.mid(i + 1, 2).toInt(nullptr, 16)));
            i += 2;
        }
        inizioLetterale = i + 1;
    }
    aggiungiLetterale(testo.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decodificato = utf8.decode(byte);
    return utf8.hasError() ? testo : decodificato;
}
