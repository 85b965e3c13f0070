/*
 * Wraps two independent halves. A TJsonBuilder collects the output through the AddKey and array
 * calls until ToString closes it. A token list, made once by SetJSONString from the input text, is
 * shared with a TJsonTokenReader that RecreateStJSON rebuilds before every read, so each field
 * read scans from the first token. IndKey and TotKey hold the state of an Eof/Next loop, and reads
 * with Rec 0 use them. InvalidJSON is set whenever a reader reports an error, and nothing clears
 * it except SetJSONString.
 */
#include "dati/EasyJSON.h"

#include "common/Log.h"
#include "dati/DataGiorni.h"
#include "dati/JsonDate.h"
#include "dati/JsonInRDS.h"
#include "dati/RDSList.h"
#include "dati/RDSValue.h"

#include <QLocale>
#include <cmath>

TEasyJSON::TEasyJSON(const QString& StJSON) {
    SetJSONString(StJSON);
}

// Delegates first so the reading state starts from an empty text. Only as many pairs as the
// shorter list holds are used; blank names, null values and kinds not listed are skipped. Integers
// are narrowed to qint32.
TEasyJSON::TEasyJSON(const QStringList& ParamName, const QVariantList& ParamValue) : TEasyJSON(QString()) {
    for (qsizetype i = 0; i < ParamName.size() && i < ParamValue.size(); ++i) {
        const QString nome = ParamName.at(i).trimmed();
        const QVariant& v = ParamValue.at(i);
        if (nome.isEmpty() || v.isNull())
            continue;
        const int tipo = v.metaType().id();
        if (isValoreIntero(v))
            AddKey(nome, qint32(LongValoreRDS(v)));
        else if (isValoreDecimale(v))
            AddKey(nome, v.toDouble());
        else if (isValoreData(v))
            AddKey(nome, v.toDateTime());
        else if (tipo == QMetaType::Bool)
            AddKey(nome, v.toBool());
        else if (tipo == QMetaType::QString || tipo == QMetaType::QByteArray || tipo == QMetaType::QChar)
            AddKey(nome, v.toString());
    }
}

TEasyJSON::~TEasyJSON() = default;

void TEasyJSON::SetJSONString(const QString& StJSON) {
    OrigStJson = StJSON;
    // Clearing the loop counters keeps a loop over the previous text from carrying into the new
    // one.
    TotKey = -1;
    IndKey = 0;
    InvalidJSON = false;
    FTokens = TokenizzaJSON(OrigStJson);
    RecreateStJSON();
    Sonda();
}

void TEasyJSON::Sonda() {
    // Only the first two tokens: later faults are found by the reads.
    if (OrigStJson.isEmpty())
        return;
    // Reading the first two tokens is enough to catch text that is not JSON at all.
    if (LJsonTextReader->Read())
        LJsonTextReader->Read();
    if (LJsonTextReader->Error())
        InvalidJSON = true;
    // Rewinds, so the reads and GetField start from the first token and not after the probe.
    RecreateStJSON();
}

void TEasyJSON::RecreateStJSON() {
    // Rewinding only makes a new reader; the text is not tokenized again.
    LJsonTextReader = std::make_unique<TJsonTokenReader>(FTokens);
}

QString TEasyJSON::ToString() {
    Builder.Close();
    return Builder.Text();
}

// Building -----------------------------------------------------------------

#define QV_JSON_ADDKEY(Tipo) \
    TEasyJSON& TEasyJSON::AddKey(const QString& Key, Tipo Value) { \
        Builder.AddKey(Key, ValoreJSON(Value)); \
        return *this; \
    } \
    TEasyJSON& TEasyJSON::ArrayValue(Tipo Value) { \
        Builder.ArrayValue(ValoreJSON(Value)); \
        return *this; \
    }
QV_JSON_ADDKEY(const QString&)
QV_JSON_ADDKEY(qint32)
QV_JSON_ADDKEY(quint32)
QV_JSON_ADDKEY(qint64)
QV_JSON_ADDKEY(quint64)
QV_JSON_ADDKEY(float)
QV_JSON_ADDKEY(double)
QV_JSON_ADDKEY(long double)
QV_JSON_ADDKEY(bool)
QV_JSON_ADDKEY(QChar)
QV_JSON_ADDKEY(quint8)
QV_JSON_ADDKEY(const QDateTime&)
#undef QV_JSON_ADDKEY

TEasyJSON& TEasyJSON::BeginArrayKey(const QString& Key) {
    Builder.BeginArrayKey(Key);
    return *this;
}

bool TEasyJSON::NextArrayKey() {
    return Builder.NextArrayKey();
}

TEasyJSON& TEasyJSON::EndArrayKey(bool CloseArray) {
    Builder.EndArrayKey(CloseArray);
    return *this;
}

TEasyJSON& TEasyJSON::BeginArrayValue(const QString& ArrayName) {
    Builder.BeginArrayValue(ArrayName);
    return *this;
}

TEasyJSON& TEasyJSON::EndArrayValue() {
    Builder.EndArrayValue();
    return *this;
}

void TEasyJSON::Close() {
    Builder.Close();
}

// Reading ------------------------------------------------------------------

// Finds the Rec-th key named Key anywhere in the text, then hands the tokens
// that follow to lettore until it accepts one.
template <typename Lettore> void TEasyJSON::Scansione(const QString& Key, int Rec, Lettore&& lettore) {
    // Within a loop the current record replaces 0. Outside one IndKey is 0, so Rec 0 is the first
    // occurrence either way.
    if (Rec == 0 && IndKey > 0)
        Rec = IndKey;
    RecreateStJSON();
    int contate = 0;
    bool trovata = false;
    // Keys are matched at any depth. The property-name token itself goes to lettore first, then
    // each following token until lettore accepts one.
    while (LJsonTextReader->Read()) {
        const TJsonToken& t = LJsonTextReader->Token();
        if (trovata) {
            if (lettore(t))
                return;
        } else if (t.Tipo == jtPropertyName && t.Testo.compare(Key, Qt::CaseInsensitive) == 0) {
            if (contate == Rec) {
                trovata = true;
                if (lettore(t))
                    return;
            } else {
                ++contate;
            }
        }
    }
    if (LJsonTextReader->Error())
        InvalidJSON = true;
}

QString TEasyJSON::sCampo(const QString& Key, int Rec) {
    QString risultato;
    Scansione(Key, Rec, [&](const TJsonToken& t) {
        switch (t.Tipo) {
        case jtInteger:
            risultato = QString::number(t.Intero);
            return true;
        case jtString:
            risultato = t.Testo;
            return true;
        case jtBoolean:
            // Booleans come out as "-1" and "0", so a false value is still non-empty.
            risultato = t.Booleano ? QStringLiteral("-1") : QStringLiteral("0");
            return true;
        default:
            return false;
        }
    });
    return risultato;
}

int TEasyJSON::iCampo(const QString& Key, int Rec) {
    int risultato = -1;
    Scansione(Key, Rec, [&](const TJsonToken& t) {
        switch (t.Tipo) {
        case jtInteger:
            risultato = qint32(t.Intero);
            return true;
        case jtString: {
            bool ok = false;
            // A string that is not a number gives -1, the same as a missing key.
            int n = t.Testo.toInt(&ok);
            risultato = ok ? n : -1;
            return true;
        }
        case jtBoolean:
            risultato = t.Booleano ? 1 : 0;
            return true;
        default:
            return false;
        }
    });
    return risultato;
}

double TEasyJSON::fCampo(const QString& Key, int Rec) {
    double risultato = 0;
    Scansione(Key, Rec, [&](const TJsonToken& t) {
        switch (t.Tipo) {
        case jtInteger:
            risultato = double(t.Intero);
            return true;
        case jtFloat:
            risultato = t.Decimale;
            return true;
        case jtString: {
            bool ok = false;
            // Parsed with the current locale, so whether "1,5" or "1.5" is read depends on the
            // system settings.
            double v = QLocale().toDouble(t.Testo, &ok);
            risultato = ok ? v : 0;
            return true;
        }
        case jtBoolean:
            risultato = t.Booleano ? 1 : 0;
            return true;
        default:
            return false;
        }
    });
    return risultato;
}

bool TEasyJSON::bCampo(const QString& Key, int Rec) {
    bool risultato = false;
    Scansione(Key, Rec, [&](const TJsonToken& t) {
        switch (t.Tipo) {
        case jtInteger:
            // Only 1 and -1 count as true, so 2 gives false.
            risultato = t.Intero == 1 || t.Intero == -1;
            return true;
        case jtString:
            risultato = t.Testo.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                        t.Testo == QLatin1String("1");
            return true;
        case jtBoolean:
            risultato = t.Booleano;
            return true;
        default:
            return false;
        }
    });
    return risultato;
}

QDateTime TEasyJSON::dCampo(const QString& Key, int Rec) {
    QDateTime risultato;
    Scansione(Key, Rec, [&](const TJsonToken& t) {
        switch (t.Tipo) {
        case jtFloat:
            // A float is a day count from 30 December 1899, so 1.5 is 31 December 1899 12:00.
            risultato = DataDaGiorni(t.Decimale);
            return true;
        case jtString:
            risultato = DataDaTestoJSON(t.Testo);
            return true;
        default:
            return false;
        }
    });
    return risultato;
}

bool TEasyJSON::KeyExists(const QString& Key, int Rec) {
    bool trovata = false;
    // Accepting the property-name token means the answer is true at the first match, whatever
    // value follows.
    Scansione(Key, Rec, [&](const TJsonToken&) { return trovata = true; });
    return trovata;
}

int TEasyJSON::KeyCount(const QString& Key) {
    RecreateStJSON();
    int conta = 0;
    while (LJsonTextReader->Read()) {
        const TJsonToken& t = LJsonTextReader->Token();
        if (t.Tipo == jtPropertyName && t.Testo.compare(Key, Qt::CaseInsensitive) == 0)
            ++conta;
    }
    if (LJsonTextReader->Error())
        InvalidJSON = true;
    return conta;
}

// An empty key steps the shared reader one token forward, for walking the text with GetField.
bool TEasyJSON::Eof(const QString& Key) {
    if (Key.isEmpty()) {
        if (LJsonTextReader->Read())
            return false;
        if (LJsonTextReader->Error())
            InvalidJSON = true;
        return true;
    }
    // The count is taken once, at the first Eof of a loop, so keys are not counted again on every
    // pass.
    if (TotKey == -1)
        TotKey = KeyCount(Key);
    if (IndKey < TotKey)
        return false;
    // Ready for a second loop.
    TotKey = -1;
    IndKey = 0;
    return true;
}

void TEasyJSON::Next() {
    // Next before the first Eof does nothing, because TotKey is still -1.
    if (IndKey < TotKey)
        ++IndKey;
}

void TEasyJSON::GetField(QString& Key, QString& Value) const {
    Key.clear();
    Value.clear();
    // Shows whatever token the last read left; any field read rebuilds the reader and moves this
    // position.
    const TJsonToken& t = LJsonTextReader->Token();
    switch (t.Tipo) {
    case jtPropertyName:
        Key = t.Testo;
        break;
    case jtInteger:
        Value = QString::number(t.Intero);
        break;
    case jtString:
        Value = t.Testo;
        break;
    case jtBoolean:
        Value = t.Booleano ? QStringLiteral("-1") : QStringLiteral("0");
        break;
    default:
        break;
    }
}

void TEasyJSON::FillRDSList() {
    if (!FRDSList)
        FRDSList = std::make_unique<TRDSList>();
    RecreateStJSON();
    // A fresh reader makes the copy start at the first token.
    if (!CopiaJSONInRDS(*LJsonTextReader, *FRDSList))
        InvalidJSON = true;
}

bool TEasyJSON::EmptyField(const QString& Field, int ErrCode, int& ErrorCode, QString& ErrorMessage,
                           const QString& Field2) {
    if (Field2.isEmpty()) {
        // A missing key and an empty string both give "", so both count as empty.
        if (!sCampo(Field).isEmpty())
            return false;
        ErrorCode = ErrCode;
        ErrorMessage = Field + QStringLiteral(" field is empty");
        return true;
    }
    // With two fields the check fails only when both are empty.
    if (!sCampo(Field).isEmpty() || !sCampo(Field2).isEmpty())
        return false;
    ErrorCode = ErrCode;
    ErrorMessage = QStringLiteral("Set ") + Field + QStringLiteral(" field or ") + Field2 + QStringLiteral(" field");
    return true;
}

void TEasyJSON::UserLog(const QString& Msg, const QString& AddFile) {
    if (UserID <= 0) {
        Log(Msg);
        if (!AddFile.isEmpty())
            Log(Msg, AddFile);
        return;
    }
    // With a known user, each line is prefixed with the ID and name and also goes to that user's
    // "_UT" file, while AddFile is ignored.
    const QString riga = QString::number(UserID) + QStringLiteral(". ") + User + QStringLiteral(" - ") + Msg;
    Log(riga);
    Log(riga, QStringLiteral("_UT") + QString::number(UserID));
}
