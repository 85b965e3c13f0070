#pragma once
// Streamed GET with progress: the body goes into the caller's device as it
// arrives, one receive-data event per block on the requesting thread.
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QIODevice;

class THttpClient : public QObject {
    Q_OBJECT
public:
    // Raised for each block of a successful body; setting AAbort ends the transfer.
    using TOnReceiveData = std::function<void(QObject* Sender, qint64 AContentLength, qint64 AReadCount, bool& AAbort)>;
    using TOnRequestError = std::function<void(QObject* Sender, const QString& errore)>;

    explicit THttpClient(QObject* parent = nullptr);

    int ConnectTimeout = 0;   // milliseconds; 0: the system's default
    int SendTimeout = 0;
    int ResponseTimeout = 0;
    QString UserAgent;        // empty: the program's own
    TOnReceiveData OnReceiveData;
    TOnRequestError OnRequestError;
    // Extra request header lines ("Name: value"), e.g. a range to resume from.
    QList<QByteArray> Intestazioni;
    // Bytes of the file already held (a resumed transfer): the receive-data
    // events count them in, so that progress runs over the whole file. Read
    // at the body's first block, so OnRisposta may still change it.
    qint64 ByteGiaPresenti = 0;
    // Raised with the status and header lines of each reply before its body; false ends the transfer.
    std::function<bool(int status, const QList<QByteArray>& intestazioni)> OnRisposta;
    // Raised with each block of the body once it is written to the device.
    std::function<void(const char* dati, qint64 lunghezza)> OnScritti;

    // GETs Url into Out. The address is sent as given: callers replace its
    // blanks with "%20". Only a 2xx body is written, and Out is opened for
    // writing at its first byte when it is not open yet, so a failed request
    // creates nothing. True when the whole body of a 2xx reply arrived;
    // otherwise OnRequestError has been raised with the reason.
    bool Get(const QString& url, QIODevice& out);

    int StatusCode() const { return FStatusCode; }   // 0: no reply
    QString StatusText() const { return FStatusText; }
    QString ErrorText() const { return FErrorText; }
    bool isAborted() const { return FAborted; }       // the receive-data handler asked to stop
    // The server began a 2xx body and the connection broke off or stalled
    // before its end: what arrived is good, the rest may be asked for again.
    bool isConnessioneCaduta() const { return FCaduta; }

private:
    int FStatusCode = 0;
    QString FStatusText;
    QString FErrorText;
    bool FAborted = false;
    bool FCaduta = false;
};
