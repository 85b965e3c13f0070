#pragma once
// Builds one JSON object text key by key, and reads fields of a JSON text by
// key name and occurrence number, rescanning the text for every question.
#include "dati/JsonBuilder.h"
#include "dati/JsonTokenReader.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

class TRDSList;

class TEasyJSON {
public:
    explicit TEasyJSON(const QString& StJSON = {});
    // One key per name, its overload chosen by the value's kind (see .cpp).
    TEasyJSON(const QStringList& ParamName, const QVariantList& ParamValue);
    ~TEasyJSON();
    TEasyJSON(const TEasyJSON&) = delete;
    TEasyJSON& operator=(const TEasyJSON&) = delete;

    // Replaces the text to read and probes it.
    void SetJSONString(const QString& StJSON);
    // Close the root object when still open and give the built text.
    QString ToString();
    QString GetJson() { return ToString(); }
    QString ReadToString() const { return OrigStJson; }
    void RecreateStJSON();

    // Building. Each call writes into the innermost open object; after the root
    // was closed the next one starts a new text. Out-of-order calls raise
    // EJsonWriterError.
    TEasyJSON& AddKey(const QString& Key, const QString& Value);
    TEasyJSON& AddKey(const QString& Key, const char* Value) { return AddKey(Key, QString::fromUtf8(Value)); }
    TEasyJSON& AddKey(const QString& Key, qint32 Value);
    TEasyJSON& AddKey(const QString& Key, quint32 Value);
    TEasyJSON& AddKey(const QString& Key, qint64 Value);
    TEasyJSON& AddKey(const QString& Key, quint64 Value);
    TEasyJSON& AddKey(const QString& Key, float Value);
    TEasyJSON& AddKey(const QString& Key, double Value);
    TEasyJSON& AddKey(const QString& Key, long double Value);
    TEasyJSON& AddKey(const QString& Key, bool Value);
    TEasyJSON& AddKey(const QString& Key, QChar Value);
    TEasyJSON& AddKey(const QString& Key, quint8 Value);
    TEasyJSON& AddKey(const QString& Key, const QDateTime& Value);

    TEasyJSON& BeginArrayKey(const QString& Key);
    bool NextArrayKey();
    TEasyJSON& EndArrayKey(bool CloseArray = true);

    TEasyJSON& BeginArrayValue(const QString& ArrayName);
    TEasyJSON& ArrayValue(const QString& Value);
    TEasyJSON& ArrayValue(const char* Value) { return ArrayValue(QString::fromUtf8(Value)); }
    TEasyJSON& ArrayValue(qint32 Value);
    TEasyJSON& ArrayValue(quint32 Value);
    TEasyJSON& ArrayValue(qint64 Value);
    TEasyJSON& ArrayValue(quint64 Value);
    TEasyJSON& ArrayValue(float Value);
    TEasyJSON& ArrayValue(double Value);
    TEasyJSON& ArrayValue(long double Value);
    TEasyJSON& ArrayValue(bool Value);
    TEasyJSON& ArrayValue(QChar Value);
    TEasyJSON& ArrayValue(quint8 Value);
    TEasyJSON& ArrayValue(const QDateTime& Value);
    TEasyJSON& EndArrayValue();

    void Close();

    // Reading: Key without regard to case, Rec the occurrence from 0 (0 inside
    // an Eof/Next loop is the current record). Missing keys give the defaults
    // "", -1, 0, false and an invalid date.
    QString sCampo(const QString& Key, int Rec = 0);
    int iCampo(const QString& Key, int Rec = 0);
    double fCampo(const QString& Key, int Rec = 0);
    bool bCampo(const QString& Key, int Rec = 0);
    QDateTime dCampo(const QString& Key, int Rec = 0);
    bool KeyExists(const QString& Key, int Rec = 0);
    int KeyCount(const QString& Key);

    // Record loop: while (!Eof("Name")) { ...; Next(); }. Eof with an empty
    // key reads one token and is true when none was left. (Eof, not EOF: that
    // name is a C macro.)
    bool Eof(const QString& Key = {});
    void Next();
    // The reader's current token: a key's name in Key, or a value's text in Value.
    void GetField(QString& Key, QString& Value) const;

    // Copies the whole text into RDSList (made on first use).
    void FillRDSList();
    TRDSList* RDSList() const { return FRDSList.get(); }

    // Required fields of a request: true, with the code and message set, when empty.
    bool EmptyField(const QString& Field, int ErrCode, int& ErrorCode, QString& ErrorMessage,
                    const QString& Field2 = {});
    void UserLog(const QString& Msg, const QString& AddFile = {});

    bool InvalidJSON = false;
    // Caller context.
    QString CallName;
    qint32 UserID = 0;
    QString User;
    QString UserData;
    QString GrApp;
    qint32 WI = 0;

private:
    template <typename Lettore> void Scansione(const QString& Key, int Rec, Lettore&& lettore);
    void Sonda();

    QString OrigStJson;
    qint32 TotKey = -1;
    qint32 IndKey = 0;
    TJsonBuilder Builder;
    std::shared_ptr<const TJsonTokens> FTokens;
    std::unique_ptr<TJsonTokenReader> LJsonTextReader;
    std::unique_ptr<TRDSList> FRDSList;
};
