#pragma once
// The client of one of the maker's application servers: it finds a server
// that answers (by host, or by customer code through the last address that
// answered and the directory), identifies the installation with its device
// identifier, keeps a session and sends JSON requests named by a sub-path.
// Synchronous calls block the calling thread; the Asyn calls run on the
// network pool and deliver their reply on the GUI thread. Owned through a
// shared pointer: a task in flight keeps the client alive until it ends.
#include "net/ws/WsTrasporto.h"

#include <QDateTime>
#include <QMutex>
#include <QReadWriteLock>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// (SubPath, Resp, SubCode, Error, ErrorCode, ErrorMsg); Error is true exactly
// when ErrorCode is not empty; SubCode is the caller's tag, passed through.
using TAsynCallEvent = std::function<void(const QString& SubPath, const QString& Resp, const QString& SubCode,
                                          bool Error, const QString& ErrorCode, const QString& ErrorMsg)>;

class TwsClient : public std::enable_shared_from_this<TwsClient> {
public:
    static std::shared_ptr<TwsClient> Crea();
    ~TwsClient();
    TwsClient(const TwsClient&) = delete;
    TwsClient& operator=(const TwsClient&) = delete;

    // Configuration: set before the first call.
    QString CodeApp;
    QString GroupApp;
    QString AppVersion;
    bool Https = true;          // the main port over TLS; the plain alternative port only as [WSCLIENT] AncheHttp allows
    QString GroupID;
    QString ID;                 // sent as "ID" at login when set
    bool Debug = false;
    bool UserLogin = false;
    QString UserName;
    QString UserPassword;
    bool RemoteLOG = false;
    QString SecondRemoteIP;     // "host:port", tried when the first host does not answer

    QString RemoteIPOrKeyCode() const;
    // A new address logs out first.
    void SetRemoteIPOrKeyCode(const QString& value);

    // What the client learned.
    QString BaseUrl() const;
    QString SessionCode() const;
    QString DeviceID() const;
    QString ServerVer() const;
    QString KeyCode() const;
    QString RemoteIP() const;
    QString RemotePort() const;
    bool RemoteHttps() const;
    bool InLogin() const { return FInLogin; }
    bool isLogged() const { return FLogged; }
    bool isConnected() const { return FConnected; }
    QString ErrorCode() const;
    QString ErrorMsg() const;
    QString UserDescr() const;
    QString UserData() const;
    QDateTime UserLastLogin() const;
    QString UniUser() const;
    QString LastLoginResp() const;

    bool Login(int timeOut);
    void Logout();
    void WaitLogin();
    bool StartSession(int timeOut, const QString& logFunc);
    bool GetSessionCode();
    bool CheckSession();
    bool CloseSession();
    bool TestIP(const QString& remIP, const QString& remPort, int timeOut, bool bHttps);

    void wsCall(const QString& subPath, const QString& json, QString& result, int retry, int timeOut);
    void wsHttpCall(const QString& subPath, const QString& httpUrl, QString& result, int timeOut, const QString& json);
    void AsynCall(const TAsynCallEvent& callEvent, const QString& subPath, const QString& json, const QString& subCode,
                  int timeOut);
    void AsynHttpCall(const TAsynCallEvent& callEvent, const QString& subPath, const QString& httpUrl,
                      const QString& json, const QString& subCode, int timeOut);

    // File and picture transfers. Text files travel as UTF-8 text, other
    // files as base64; a file's ".crc" companion names the version held, so
    // the server answers "NOTMODIFIED" when it has no newer one.
    void AsynGetFile(const TAsynCallEvent& callEvent, const QString& fileName, const QString& subPath,
                     const QString& localPath, const QString& subCode, int timeOut);
    void AsynPutFile(const TAsynCallEvent& callEvent, const QString& localFile, const QString& subPath,
                     const QString& subCode, int timeOut);
    // Pictures are cached under the home folder's "Images" folder.
    void AsynGetImage(const TAsynCallEvent& callEvent, const QString& imageFile, const QString& remotePath,
                      int miniatureSize, const QString& subCode, int timeOut);
    // The cached picture's path after the exchange; empty when there is none.
    QString GetImage(const QString& imageFile, const QString& remotePath, int miniatureSize, int timeOut);
    // Sent as a JPEG picture; the name takes the extension ".jpg".
    void AsynPutImage(const TAsynCallEvent& callEvent, const QString& localFile, const QString& fileName,
                      const QString& subCode, int timeOut);
    void AsynDeleteImage(const TAsynCallEvent& callEvent, const QString& fileName, const QString& subCode,
                         int timeOut);
    void PutProductImage(const TAsynCallEvent& callEvent, const QString& localFile, const QString& productCode,
                         const QString& fileName, const QString& subCode, int timeOut);
    void DeleteProductImage(const TAsynCallEvent& callEvent, const QString& productCode, const QString& fileName,
                            const QString& subCode, int timeOut);
    // The local path of a cached picture.
    static QString FileImmagineCache(const QString& remotePath, const QString& imageFile, int miniatureSize);

    // Transports.
    TRecHttpRes HttpPost(const QString& url, const QByteArray& body, int timeOut);
    TRecHttpRes HttpGet(const QString& url, const QString& param, int timeOut);

    // With WebCrypt the password is kept scrambled under the user name's key.
    void SetPassword(const QString& password, bool webCrypt);

    // The directory's remote and local address of a six-character customer code.
    static bool LookupServerAddress(const QString& code, QString& remoto, QString& locale);

    void VLog(const QString& msg);
    void SetVLogIP(const QString& ip);
    void wsLog(const QString& msg);

    // The device-identity file of this installation.
    QString FileDeviceID() const;

private:
    TwsClient();

    struct TStato {
        QString RemoteIPOrKeyCode;
        QString BaseUrl, SessionCode, DeviceID, ServerVer, KeyCode, RemoteIP, RemotePort;
        bool RemoteHttps = false;
        QString UniUser, ErrorMsg, ErrorCode, UserDescr, UserData, LastLoginResp;
        QDateTime UserLastLogin;
    };
    TStato Stato() const;
    template <typename F> void Aggiorna(F&& f) {
        QMutexLocker l(&FMutex);
        f(FStato);
    }

    void ServerCall(const QString& subPath, const QString& text, QString& result, int timeOut);
    bool TestCall(const QString& base, int timeOut, bool https, QString& reply, const QString& testo);
    bool TrovaServer(int timeOut);
    QString PortaAlternativaConsentita(const QString& porta) const;
    bool TrovaPerCodice(const QString& codice);
    bool LeggiDeviceID();
    qint64 Adesso() const;
    // Runs Passo on the network pool with the client kept alive.
    void InBackground(std::function<void(TwsClient&)> passo);
    void Consegna(const TAsynCallEvent& callEvent, const QString& subPath, const QString& resp, const QString& subCode,
                  const QString& errorCode, const QString& errorMsg);
    void Trasferimento(const TAsynCallEvent& callEvent, const QString& request, const QString& json,
                       const QString& subCode, int timeOut,
                       std::function<void(const QString& reply, QString& resp, QString& errorCode, QString& errorMsg)>
                           interpreta);

    mutable QMutex FMutex;
    TStato FStato;
    std::atomic<qint64> LastCheckSession{0};
    std::atomic<bool> FLogged{false};
    std::atomic<bool> FConnected{false};
    std::atomic<bool> FInLogin{false};
    QString FUniSession;
    QReadWriteLock FLockLogin;
    std::recursive_mutex FSezioneCritica;
};
