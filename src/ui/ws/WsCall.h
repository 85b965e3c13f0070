#pragma once
// The web-service component that a page holds: it forwards calls to its
// client and reports every reply through OnCall on the GUI thread. Without a
// client every operation only warns "wsClient non assegnato: <name>".
#include "net/ws/SingleLoopCall.h"
#include "net/ws/WsClient.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariantList>

class QWidget;

class TwsCall : public QObject {
    Q_OBJECT
public:
    explicit TwsCall(QObject* parent = nullptr);
    ~TwsCall() override;

    std::shared_ptr<TwsClient> wsClient;
    TAsynCallEvent OnCall;
    std::function<void(const QString& user, const QString& userData, const QDateTime& lastLogin)> OnUserLogin;
    // (SubPath "UserLogin", the last login reply, the user name as SubCode, true, error code, message).
    TAsynCallEvent OnLoginError;

    void Call(const QString& subPath, const QString& json, const QString& subCode = {}, int timeOut = 20000);
    void Call(const QString& subPath, const QStringList& paramName, const QVariantList& paramValue,
              const QString& subCode = {}, int timeOut = 20000);
    // Starts a long poll unless one with the same request, JSON and tag runs.
    void LoopCall(const QString& subPath, const QString& json, const QString& subCode = {}, int timeOut = 30000);
    void LoopCall(const QString& subPath, const QStringList& paramName, const QVariantList& paramValue,
                  const QString& subCode = {}, int timeOut = 30000);
    // Stops the long polls of SubPath (of that tag only, when one is given).
    void CloseLoop(const QString& subPath, const QString& subCode = {});
    const QList<TSingleLoopCall*>& Loops() const { return FLoops; }

    void HttpCall(const QString& subPath, const QString& httpUrl, const QString& json, const QString& subCode = {},
                  int timeOut = 20000);
    void GetFile(const QString& fileName, const QString& subPath, const QString& localPath,
                 const QString& subCode = {}, int timeOut = 30000);
    void PutFile(const QString& localFile, const QString& subPath, const QString& subCode = {}, int timeOut = 30000);
    void GetImage(const QString& imageFile, const QString& remotePath, int miniatureSize = 0,
                  const QString& subCode = {}, int timeOut = 30000);
    void PutImage(const QString& localFile, const QString& fileName = {}, const QString& subCode = {},
                  int timeOut = 30000);
    void PutProductImage(const QString& localFile, const QString& productCode, const QString& fileName,
                         const QString& subCode = {}, int timeOut = 30000);
    void DeleteImage(const QString& fileName, const QString& subCode = {}, int timeOut = 30000);
    void DeleteProductImage(const QString& productCode, const QString& fileName, const QString& subCode = {},
                            int timeOut = 30000);

    // Logs the user in: with ForcedUserName directly, otherwise through the
    // login window (after the remembered auto-login, unless ForceLogin).
    bool UserLogin(QWidget* mainFrm, bool forceLogin = false, const QString& forcedUserName = {},
                   const QString& forcedPassword = {});

    QString GetErrorCode();
    QString GetErrorMsg();
    QString GetUser();
    QString GetUserData();
    QDateTime GetUserLastLogin();

private:
    bool isAssegnato();
    TAsynCallEvent Inoltro();
    bool Accedi(const QString& user, const QString& password);

    QList<TSingleLoopCall*> FLoops;
};
