/*
 * Keeps one client's connection to the web service. It finds a reachable server from a key code or
 * a plain address, gets a device identifier and a session by login, and sends calls inside that
 * session. Connection data lives in one TStato, read as a copy under FMutex and changed through
 * Aggiorna, while the flags FLogged, FConnected and FInLogin are kept outside it. wsCall goes
 * through StartSession, which either reuses a session checked within the last minute or runs
 * Login: TrovaServer, then LeggiDeviceID, then GetSessionCode. Every request ends in ServerCall or
 * wsHttpCall, and addresses that answered are stored in the settings under the key code.
 */
#include "net/ws/WsClient.h"

#include "common/Ansi.h"
#include "common/ChiaviWs.h"
#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "common/Log.h"
#include "common/Scrambler.h"
#include "dati/EasyJSON.h"
#include "net/ws/WsBusta.h"
#include "net/ws/WsIndirizzo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QThread>
#include <QUuid>


// Background calls need the client owned by a shared_ptr, and this is where that ownership is
// created.
std::shared_ptr<TwsClient> TwsClient::Crea() { return std::shared_ptr<TwsClient>(new TwsClient); }

// FUniSession is a random 128-bit identifier in upper case, made once per client. GetSessionCode
// appends it to the device identifier to build the login user name.
TwsClient::TwsClient() : FUniSession(QUuid::createUuid().toString(QUuid::Id128).toUpper()) {}

// No task can hold the client any more: the session is closed in place.
TwsClient::~TwsClient() {
    VLog(QStringLiteral("Logout"));
    // The close goes out synchronously with a 3 s time-out, and only when a session exists.
    const QString codice = SessionCode();
    if (FLogged && !codice.isEmpty()) {
        VLog(QStringLiteral("Close sesssion: ") + codice);
        TEasyJSON richiesta;
        richiesta.AddKey(QStringLiteral("Request"), QStringLiteral("close"));
        richiesta.AddKey(QStringLiteral("SessionCode"), codice);
        QString ignorata;
        ServerCall(QStringLiteral("close"), richiesta.ToString(), ignorata, 3000);
    }
    FLogged = false;
    FConnected = false;
    QThread::msleep(200);
}

// Stato returns a copy, so each getter takes the lock once. Two getters called one after the other
// may therefore see different states.
TwsClient::TStato TwsClient::Stato() const {
    QMutexLocker l(&FMutex);
    return FStato;
}

QString TwsClient::RemoteIPOrKeyCode() const { return Stato().RemoteIPOrKeyCode; }
QString TwsClient::BaseUrl() const { return Stato().BaseUrl; }
QString TwsClient::SessionCode() const { return Stato().SessionCode; }
QString TwsClient::DeviceID() const { return Stato().DeviceID; }
QString TwsClient::ServerVer() const { return Stato().ServerVer; }
QString TwsClient::KeyCode() const { return Stato().KeyCode; }
QString TwsClient::RemoteIP() const { return Stato().RemoteIP; }
QString TwsClient::RemotePort() const { return Stato().RemotePort; }
bool TwsClient::RemoteHttps() const { return Stato().RemoteHttps; }
QString TwsClient::ErrorCode() const { return Stato().ErrorCode; }
QString TwsClient::ErrorMsg() const { return Stato().ErrorMsg; }
QString TwsClient::UserDescr() const { return Stato().UserDescr; }
QString TwsClient::UserData() const { return Stato().UserData; }
QDateTime TwsClient::UserLastLogin() const { return Stato().UserLastLogin; }
QString TwsClient::UniUser() const { return Stato().UniUser; }
QString TwsClient::LastLoginResp() const { return Stato().LastLoginResp; }

void TwsClient::SetRemoteIPOrKeyCode(const QString& value) {
    // Setting the same value does nothing. A new address first logs out the current session.
    if (value == RemoteIPOrKeyCode()) return;
    Logout();
    Aggiorna([&](TStato& s) { s.RemoteIPOrKeyCode = value; });
}

qint64 TwsClient::Adesso() const {
    static const QElapsedTimer avvio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // The timer is static, so all clients share one clock that starts at the first call.
    return avvio.elapsed() + 1;  // 0 stays "never"
}

QString TwsClient::FileDeviceID() const {
    // Example: CodeApp "AB" and GroupApp "G" give "DID_AB_G.dat" in the home directory.
    QString nome = QStringLiteral("DID_") + CodeApp;
    if (!GroupApp.isEmpty()) nome += u'_' + GroupApp;
    return Contesto().DirectoryHome + nome + QStringLiteral(".dat");
}

// Transport ------------------------------------------------------------------

TRecHttpRes TwsClient::HttpPost(const QString& url, const QByteArray& body, int timeOut) {
    // Bodies go out as Windows-1252 plain text. Transport failures, shown by a zero status with an
    // error text, are logged.
    const TRecHttpRes esito = HttpPostWs(url, body, "text/plain; charset=windows-1252", timeOut);
    if (esito.FHttpResp == 0 && !esito.Errore.isEmpty()) VLog(QStringLiteral("HttpPost except ") + esito.Errore);
    return esito;
}

TRecHttpRes TwsClient::HttpGet(const QString& url, const QString& param, int timeOut) {
    const TRecHttpRes esito = HttpGetWs(url, param, timeOut);
    if (esito.FHttpResp == 0 && !esito.Errore.isEmpty()) VLog(QStringLiteral("HttpGet except ") + esito.Errore);
    return esito;
}

void TwsClient::ServerCall(const QString& subPath, const QString& text, QString& result, int timeOut) {
    result.clear();
    if (Debug) VLog(QStringLiteral("Call ") + subPath + QStringLiteral(" start"));
    const TStato s = Stato();
    QString url = s.BaseUrl + subPath;
    if (isRichiestaSenzaBase(subPath) && (subPath != QStringLiteral("echo") || s.BaseUrl.isEmpty()))
        url = (s.RemoteHttps ? QStringLiteral("https://") : QStringLiteral("http://")) + s.RemoteIP + u':' +
              s.RemotePort + u'/' + subPath;
    const TRecHttpRes esito = HttpPost(url, ToAnsi(text), timeOut);
    if (esito.FHttpResp == 0 && !esito.Errore.isEmpty()) {
        VLog(QStringLiteral("Call ") + subPath + QStringLiteral(" except ") + esito.Errore);
        if (Debug) Log(QStringLiteral("except Call ") + subPath + QStringLiteral(" - Error: ") + esito.Errore);
        return;
    }
    // result stays empty on a transport failure or HTTP 500. Any other status hands back its body.
    if (esito.FHttpResp != 500) result = esito.Res;
    if (Debug) VLog(QStringLiteral("Call ") + subPath + QStringLiteral(" end"));
}

// Finding the server ------------------------------------------------------------

bool TwsClient::TestCall(const QString& base, int timeOut, bool https, QString& reply, const QString& testo) {
    // The scheme is already part of base, so this flag is not needed here.
    Q_UNUSED(https);
    VLog(QStringLiteral("Test Call ServerInfo start"));
    const TRecHttpRes esito = HttpPost(base + QStringLiteral("ServerInfo"), ToAnsi(testo), timeOut);
    if (esito.FHttpResp == 0) {
        VLog(QStringLiteral("Test Call ServerInfo except ") + esito.Errore);
        return false;
    }
    // Any HTTP answer counts as reachable. A 500 gives an empty reply, which TestIP then rejects
    // because the markers are missing.
    reply = esito.FHttpResp == 500 ? QString() : esito.Res;
    VLog(QStringLiteral("Test Call ServerInfo end"));
    return true;
}

bool TwsClient::TestIP(const QString& remIP, const QString& remPort, int timeOut, bool bHttps) {
    VLog(QStringLiteral("Test IP ") + remIP + QStringLiteral(" : ") + remPort);
    if (remIP.trimmed().isEmpty() || remPort.trimmed().isEmpty()) return false;
    const QString base = BaseUrlWs(remIP, remPort, bHttps, CodeApp);
    const QDateTime adesso = QDateTime::currentDateTime();
    QString testo = QLocale().toString(adesso, QLocale::LongFormat);
    // The text goes out in the Windows code page and must come back unchanged.
    if (FromAnsi(ToAnsi(testo)) != testo) testo = adesso.toString(Qt::ISODate);
    QString reply;
    if (!TestCall(base, timeOut, bHttps, reply, testo)) return false;
    // The reply must contain "SERVER" (case-sensitive), the app code (any case) and the test text
    // unchanged.
    const qsizetype posServer = reply.indexOf(QStringLiteral("SERVER"));
    const qsizetype posApp = reply.toUpper().indexOf(CodeApp.toUpper());
    const qsizetype posTesto = reply.indexOf(testo);
    if (posServer < 0 || posApp < 0 || posTesto < 0) {
        VLog(QStringLiteral("NO: ") + testo + QStringLiteral(" - ") + QString::number(posServer) + u':' +
             QString::number(posApp) + u':' + QString::number(posTesto));
        return false;
    }
    VLog(QStringLiteral("YES: ") + reply);
    QString versione;
    // The version is the text after "V." up to the next space, or to the end. "Srv V.2.1 x" gives
    // "2.1".
    const qsizetype v = reply.indexOf(QStringLiteral("V."));
    if (v >= 0) {
        const qsizetype spazio = reply.indexOf(u' ', v + 2);
        versione = reply.mid(v + 2, spazio < 0 ? -1 : spazio - v - 2);
    }
    QString codice;
    // KeyCode is read under the same lock as the update. The address is stored in the settings
    // only when a key code is known.
    Aggiorna([&](TStato& s) {
        s.ServerVer = versione;
        s.BaseUrl = base;
        s.RemoteIP = remIP;
        s.RemotePort = remPort;
        s.RemoteHttps = bHttps;
        codice = s.KeyCode;
    });
    if (!codice.isEmpty()) {
        const QString sezione = QStringLiteral("wsClient");
        IniStr(sezione, codice + QStringLiteral("_LastIP"), remIP, false, true);
        IniStr(sezione, codice + QStringLiteral("_LastPort"), remPort, false, true);
        IniBool(sezione, codice + QStringLiteral("_LastHttps"), bHttps, false, true);
    }
    return true;
}

// With Https set, the plain-http alternative port would let anyone who can
// block the main port make the client send its login in clear: it is tried
// only when [WSCLIENT] AncheHttp allows it.
QString TwsClient::PortaAlternativaConsentita(const QString& porta) const {
    if (Https && !IniBool(QStringLiteral("WSCLIENT"), QStringLiteral("AncheHttp"), false)) return {};
    return PortaAlternativa(porta);
}

// Addresses are tried in this order. First the last one that answered, with 6 s. Then the stored
// remote and local addresses on the main and alternative ports. Last, the addresses from a fresh
// lookup, each with a longer time-out.
bool TwsClient::TrovaPerCodice(const QString& codice) {
    const QString sezione = QStringLiteral("wsClient");
    const TIndirizzoWs indirizzo = LeggiIndirizzoWs(RemoteIPOrKeyCode());
    const QString porta = indirizzo.Porta;
    const QString alternativa = PortaAlternativaConsentita(porta);
    const QString lastIP = IniStr(sezione, codice + QStringLiteral("_LastIP"), {});
    const QString lastPort = IniStr(sezione, codice + QStringLiteral("_LastPort"), porta);
    const bool lastHttps = IniBool(sezione, codice + QStringLiteral("_LastHttps"), Https);
    QString remoto = IniStr(sezione, codice + QStringLiteral("_RemoteIP"), {});
    QString locale = IniStr(sezione, codice + QStringLiteral("_LocalIP"), {});
    const auto propriLocale = [](const QString& ip) {
        // A stored local address equal to this machine's address is replaced with loopback.
        return !ip.isEmpty() && ip == IndirizzoMacchina() ? QStringLiteral("127.0.0.1") : ip;
    };
    locale = propriLocale(locale);

    struct TTentativo {
        QString Host, Porta;
        bool Https;
        int TimeOut;
    };
    const auto prova = [&](const QList<TTentativo>& tentativi, bool saltaUltimo) {
        for (const TTentativo& t : tentativi) {
            // Entries with no host or port are skipped. When the alternative port is not allowed
            // it is empty, so those entries drop out.
            if (t.Host.isEmpty() || t.Porta.isEmpty()) continue;
            // In the first round the last address is skipped, because it was already tried.
            if (saltaUltimo && t.Host == lastIP) continue;
            if (TestIP(t.Host, t.Porta, t.TimeOut, t.Https)) return true;
        }
        return false;
    };
    // lastPort falls back to the main port when none is stored.
    if (!lastIP.isEmpty() && TestIP(lastIP, lastPort, 6000, lastHttps)) return true;
    if (prova({{remoto, porta, Https, 6000},
               {remoto, alternativa, false, 6000},
               {locale, porta, Https, 4000},
               {locale, alternativa, false, 4000}},
              true))
        return true;
    QString nuovoRemoto, nuovoLocale;
    // A failed lookup ends the search. Changed addresses are stored before they are tried.
    if (!LookupServerAddress(codice, nuovoRemoto, nuovoLocale)) return false;
    if (nuovoLocale != IniStr(sezione, codice + QStringLiteral("_LocalIP"), {}))
        IniStr(sezione, codice + QStringLiteral("_LocalIP"), nuovoLocale, false, true);
    if (nuovoRemoto != remoto) IniStr(sezione, codice + QStringLiteral("_RemoteIP"), nuovoRemoto, false, true);
    nuovoLocale = propriLocale(nuovoLocale);
    return prova({{nuovoRemoto, porta, Https, 8000},
                  {nuovoRemoto, alternativa, false, 8000},
                  {nuovoLocale, porta, Https, 6000},
                  {nuovoLocale, alternativa, false, 6000}},
                 false);
}

bool TwsClient::TrovaServer(int timeOut) {
    const TIndirizzoWs indirizzo = LeggiIndirizzoWs(RemoteIPOrKeyCode());
    // KeyCode is overwritten on every search, and it becomes empty for a plain host address.
    Aggiorna([&](TStato& s) { s.KeyCode = indirizzo.KeyCode; });
    // With a key code, timeOut is not used, since TrovaPerCodice sets its own time-outs.
    if (!indirizzo.KeyCode.isEmpty()) return TrovaPerCodice(indirizzo.KeyCode);
    if (TestIP(indirizzo.Host, indirizzo.Porta, timeOut, Https)) return true;
    // When the alternative port is not allowed it is empty, and TestIP returns false at once.
    if (TestIP(indirizzo.Host, PortaAlternativaConsentita(indirizzo.Porta), timeOut, false)) return true;
    if (SecondRemoteIP.isEmpty()) return false;
    const TIndirizzoWs seconda = LeggiIndirizzoWs(SecondRemoteIP);
    const QString host = seconda.Host.isEmpty() ? seconda.KeyCode : seconda.Host;
    if (TestIP(host, seconda.Porta, timeOut, Https)) return true;
    return TestIP(host, PortaAlternativaConsentita(seconda.Porta), timeOut, false);
}

// Login and session ---------------------------------------------------------------

bool TwsClient::LeggiDeviceID() {
    QString id;
    {
        // Closed before a new identifier replaces it: Windows refuses to
        // rename over a file that is still open.
        QFile file(FileDeviceID());
        if (file.open(QIODevice::ReadOnly)) id = QString::fromLatin1(file.readAll()).trimmed();
    }
    // A missing or invalid identifier is asked for in a temporary session. The login uses the
    // DeviceID already in the state, and the answer is written atomically through QSaveFile. The
    // session is then closed and its code cleared, so Login's own GetSessionCode starts afresh.
    if (!isDeviceIdValido(id)) {
        id.clear();
        if (GetSessionCode()) {
            const QString codice = SessionCode();
            TEasyJSON richiesta;
            richiesta.AddKey(QStringLiteral("Request"), QStringLiteral("GetDeviceID"));
            richiesta.AddKey(QStringLiteral("SessionCode"), codice);
            QString reply;
            ServerCall(QStringLiteral("GetDeviceID"), richiesta.ToString(), reply, 20000);
            reply = reply.trimmed();
            if (isDeviceIdValido(reply)) {
                id = reply;
                QSaveFile out(FileDeviceID());
                if (out.open(QIODevice::WriteOnly)) {
                    out.write(reply.toLatin1());
                    if (!out.commit()) wsLog(QStringLiteral("cannot write ") + FileDeviceID());
                }
            }
            TEasyJSON chiusura;
            chiusura.AddKey(QStringLiteral("Request"), QStringLiteral("close"));
            chiusura.AddKey(QStringLiteral("SessionCode"), codice);
            QString ignorata;
            ServerCall(QStringLiteral("close"), chiusura.ToString(), ignorata, 3000);
            Aggiorna([](TStato& s) { s.SessionCode.clear(); });
        }
    }
    // The identifier is stored even when empty, so an old one does not remain.
    Aggiorna([&](TStato& s) { s.DeviceID = id; });
    if (id.isEmpty()) {
        wsLog(QStringLiteral("DeviceID not assigned"));
        return false;
    }
    return true;
}

bool TwsClient::Login(int timeOut) {
    VLog(QStringLiteral("Login"));
    if (FLogged) Logout();
    // A missing app code, version or address returns false before any flag changes. Only a logout
    // may already have happened.
    if (CodeApp.trimmed().isEmpty() || AppVersion.trimmed().isEmpty() || RemoteIPOrKeyCode().trimmed().isEmpty())
        return false;
    FConnected = false;
    // FInLogin is raised before the write lock is taken, so WaitLogin can see a login that is
    // still waiting for that lock.
    FInLogin = true;
    QWriteLocker scrittura(&FLockLogin);
    bool risultato = false;
    // "offline" is set only when no server answered. Other failures keep whatever error
    // GetSessionCode recorded.
    if (!TrovaServer(timeOut)) {
        Aggiorna([](TStato& s) {
            s.ErrorCode = QStringLiteral("offline");
            s.ErrorMsg = QStringLiteral("unavailable server connection");
        });
    } else {
        FConnected = true;
        if (LeggiDeviceID()) {
            risultato = GetSessionCode();
            VLog(QStringLiteral("Session code: ") + SessionCode());
            // After a login, CheckSession skips the server for the next 60 s.
            LastCheckSession = Adesso();
        }
    }
    FLogged = risultato;
    FInLogin = false;
    return risultato;
}

bool TwsClient::GetSessionCode() {
    VLog(QStringLiteral("GetSessionCode"));
    TStato s;
    // The user fields are cleared and the state is copied in one locked step, so s is consistent
    // with what was cleared.
    Aggiorna([&](TStato& st) {
        st.UserDescr.clear();
        st.UserData.clear();
        st.UserLastLogin = {};
        s = st;
    });
    TEasyJSON richiesta;
    richiesta.AddKey(QStringLiteral("Request"), QStringLiteral("login"));
    if (UserLogin) {
        richiesta.AddKey(QStringLiteral("User"), UserName);
        richiesta.AddKey(QStringLiteral("Password"), UserPassword);
    } else {
        // Without user login, the user is the device identifier followed by FUniSession. With no
        // identifier it is "DI" and the epoch milliseconds in upper-case hex. The password
        // scrambles that user together with the local time down to the second.
        QString uniUser = s.DeviceID.isEmpty()
                              ? QStringLiteral("DI") + QString::number(QDateTime::currentMSecsSinceEpoch(), 16).toUpper()
                              : s.DeviceID + FUniSession;
        Aggiorna([&](TStato& st) { st.UniUser = uniUser; });
        const QString password = ScrambleTextUpper(
            uniUser + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")), ChiaveLoginWs(), true);
        richiesta.AddKey(QStringLiteral("User"), uniUser);
        richiesta.AddKey(QStringLiteral("Password"), password);
    }
    richiesta.AddKey(QStringLiteral("CodeApp"), CodeApp);
    if (!GroupApp.isEmpty()) richiesta.AddKey(QStringLiteral("GroupApp"), GroupApp);
    if (!GroupID.isEmpty()) richiesta.AddKey(QStringLiteral("GroupID"), GroupID);
    if (!ID.isEmpty()) richiesta.AddKey(QStringLiteral("ID"), ID);
    richiesta.AddKey(QStringLiteral("Ver"), AppVersion);
    if (!s.DeviceID.isEmpty()) richiesta.AddKey(QStringLiteral("DID"), s.DeviceID);
    QString reply;
    ServerCall(QStringLiteral("login"), richiesta.ToString(), reply, 20000);
    Aggiorna([&](TStato& st) { st.LastLoginResp = reply; });
    if (Debug) Log(QStringLiteral("Session code: ") + reply);
    // An empty reply fails without touching ErrorCode. A success whose SessionCode is empty also
    // fails.
    if (reply.trimmed().isEmpty()) return false;
    TEasyJSON risposta(reply);
    if (risposta.bCampo(QStringLiteral("SuccessStatus"))) {
        const QString codice = risposta.sCampo(QStringLiteral("SessionCode"));
        const QString descr = risposta.sCampo(QStringLiteral("User"));
        const QString dati = risposta.sCampo(QStringLiteral("Data"));
        const QDateTime ultimo = risposta.dCampo(QStringLiteral("LastLogin"));
        Aggiorna([&](TStato& st) {
            st.SessionCode = codice;
            st.UserDescr = descr;
            st.UserData = dati;
            st.UserLastLogin = ultimo;
        });
        return !codice.isEmpty();
    }
    const QString codiceErrore = risposta.sCampo(QStringLiteral("CodeError"));
    const QString messaggio = risposta.sCampo(QStringLiteral("ErrorMessage"));
    Aggiorna([&](TStato& st) {
        st.ErrorCode = codiceErrore;
        st.ErrorMsg = messaggio;
    });
    return false;
}

bool TwsClient::CheckSession() {
    const QString codice = SessionCode();
    // A non-empty session checked within the last 60,000 ms is accepted without a call.
    if (!codice.isEmpty() && Adesso() - LastCheckSession <= 60000) return true;
    if (codice.isEmpty()) {
        VLog(QStringLiteral("Empty Session Code"));
        return false;
    }
    VLog(QStringLiteral("Session check"));
    TEasyJSON richiesta;
    richiesta.AddKey(QStringLiteral("Request"), QStringLiteral("CheckSession"));
    richiesta.AddKey(QStringLiteral("SessionCode"), codice);
    QString reply;
    ServerCall(QStringLiteral("CheckSession"), richiesta.ToString(), reply, 20000);
    const int errore = ReplyErrorCode(reply);
    // Any non-zero code ends the session, not only the codes for an expired one.
    if (errore != 0) {
        VLog(QStringLiteral("Invalid Session code"));
        FLogged = false;
    }
    LastCheckSession = Adesso();
    return errore == 0;
}

bool TwsClient::StartSession(int timeOut, const QString& logFunc) {
    // Threads starting a session at the same time wait here one by one. Only the first of them
    // logs in, and the others find its session.
    std::lock_guard<std::recursive_mutex> sezione(FSezioneCritica);
    const QString prima = SessionCode();
    if (FLogged && CheckSession()) {
        if (Debug) VLog(logFunc + QStringLiteral(" already logged: ") + prima);
        return true;
    }
    if (Debug) VLog(QStringLiteral("NOT logged ") + logFunc + QStringLiteral(", last session code: ") + prima);
    Login(timeOut);
    const bool ok = FLogged && !SessionCode().isEmpty();
    if (Debug) {
        if (ok)
            VLog(logFunc + QStringLiteral(" logged: ") + SessionCode());
        else
            VLog(QStringLiteral("**** ") + logFunc + QStringLiteral(" error login session, last session code: ") + prima);
    }
    return ok;
}

bool TwsClient::CloseSession() {
    const QString codice = SessionCode();
    if (codice.isEmpty() || !FLogged) return false;
    VLog(QStringLiteral("Close sesssion: ") + codice);
    TEasyJSON richiesta;
    richiesta.AddKey(QStringLiteral("Request"), QStringLiteral("close"));
    richiesta.AddKey(QStringLiteral("SessionCode"), codice);
    // The close is sent through the background path with no callback, and FLogged drops without
    // waiting for the answer.
    AsynCall({}, QStringLiteral("close"), richiesta.ToString(), {}, 3000);
    FLogged = false;
    return true;
}

void TwsClient::Logout() {
    VLog(QStringLiteral("Logout"));
    if (FLogged) CloseSession();
    FConnected = false;
}

void TwsClient::WaitLogin() {
    // The wait is at most 200 steps of 10 ms, about 2 s, and it ends early when the login
    // finishes.
    for (int passo = 0; passo < 200 && FInLogin; ++passo) QThread::msleep(10);
}

// Calls ------------------------------------------------------------------------------

void TwsClient::wsCall(const QString& subPath, const QString& json, QString& result, int retry, int timeOut) {
    result.clear();
    QElapsedTimer tempo;
    tempo.start();
    bool ok = StartSession(timeOut, subPath);
    // While not logged in, up to 10 more starts are tried with growing pauses of 100, 200, … ms.
    // The retries stop once timeOut has elapsed, and a negative timeOut allows none.
    for (int tentativo = 1; !ok && !FLogged && tentativo <= 10 && timeOut >= 0 && tempo.elapsed() < timeOut;
         ++tentativo) {
        VLog(QStringLiteral("wsCall try Login ") + QString::number(tentativo) + QStringLiteral("  ") + subPath);
        QThread::msleep(tentativo * 100);
        ok = StartSession(timeOut, subPath);
    }
    const QString codice = SessionCode();
    if (!FLogged || codice.isEmpty()) return;
    const QString richiesta = BustaWsCall(subPath, json, codice);
    if (Debug) {
        VLog(QStringLiteral("wsCall Logged ") + subPath);
        Log(subPath + QStringLiteral(" - TX: ") + richiesta);
    }
    QElapsedTimer scambio;
    scambio.start();
    ServerCall(subPath, richiesta, result, timeOut);
    if (Debug) Log(subPath + QStringLiteral(" - RX: ") + result);
    // Codes 3 and 5 drop the session and send again, which logs in anew. Starting from retry 0,
    // that is at most four sends, each with the full time-out.
    if (isSessioneNonValida(ReplyErrorCode(result))) {
        if (Debug) Log(QString::number(retry) + QStringLiteral(". SESSION IS NOT VALID, RETRY CALL ") + subPath);
        result.clear();
        FLogged = false;
        if (retry < 3) wsCall(subPath, json, result, retry + 1, timeOut);
        return;
    }
    // An empty reply that took within 100 ms of the time-out counts as a time-out and is not sent
    // again. With 20,000 ms, an empty reply after 19,950 ms stops here, but one after 50 ms is
    // retried.
    if (!result.isEmpty() || scambio.elapsed() >= timeOut - 100) {
        LastCheckSession = Adesso();
        return;
    }
    if (Debug) Log(QString::number(retry) + QStringLiteral(". EMPTY RESPONSE, RETRY CALL ") + subPath);
    if (retry < 3) wsCall(subPath, json, result, retry + 1, timeOut);
}

void TwsClient::wsHttpCall(const QString& subPath, const QString& httpUrl, QString& result, int timeOut,
                           const QString& json) {
    result.clear();
    // The marker text "HTTPGET" sends a GET with no body. Any other text is POSTed as UTF-8 JSON
    // under the lower-case request header.
    if (json == QStringLiteral("HTTPGET")) {
        result = HttpGet(httpUrl, {}, timeOut).Res;
        return;
    }
    const TRecHttpRes esito =
        HttpPostWs(httpUrl, BustaWsHttpCall(subPath, json).toUtf8(), "application/json; charset=utf-8", timeOut);
    if (esito.FHttpResp == 0) {
        VLog(QStringLiteral("wsHttpCall ") + subPath + QStringLiteral(" except ") + esito.Errore);
        return;
    }
    if (esito.FHttpResp != 500) result = esito.Res;
}

void TwsClient::SetPassword(const QString& password, bool webCrypt) {
    // The key depends on UserName, so UserName must be set before the password.
    UserPassword = webCrypt ? ScrambleText(password, ChiaveUtenteWs(UserName), true) : password;
}

// Logs ------------------------------------------------------------------------------------

void TwsClient::SetVLogIP(const QString& ip) {
    Aggiorna([&](TStato& s) { s.RemoteIP = ip; });
}

// Every line is prefixed with "ws" and the app code.
void TwsClient::wsLog(const QString& msg) { Log(QStringLiteral("ws") + CodeApp + QStringLiteral(": ") + msg); }
