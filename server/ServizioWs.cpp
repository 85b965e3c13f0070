/*
 * Answers the web-service POSTs of the configured app codes. PreparaServizioWs builds the shared
 * TStatoWs from the options, and RegistraServizioWs binds routes that all feed one TServizioWs.
 * Its Gestisci dispatches by request name in a fixed order: the session-free requests, then JSON
 * parsing, login, the session lookup, the test faults, the file requests and, last, the
 * application channel. All mutable state lives in TStatoWs behind its mutex: sessions, users,
 * channels and fault counters. The condition variable Cambio wakes long polls when a channel
 * changes or a session is closed.
 */
#include "ServizioWs.h"

#include "LimitiCorpo.h"
#include "RispostaWs.h"
#include "ServizioWsFile.h"
#include "ServizioWsStato.h"
#include "UtentiWs.h"
#include "common/Ansi.h"
#include "common/ChiaviWs.h"
#include "common/Scrambler.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>
#include <cstdio>
#include <httplib.h>

namespace {

// Files and pictures travel inside the requests, in base64.
constexpr std::size_t kMassimoRichiesta = 16 * 1024 * 1024;
// The directory request carries only two short parameters, so its body bound is far smaller than
// the 16 MiB of the app routes.
constexpr std::size_t kMassimoDirectory = 4 * 1024;
// "CodeError" values sent for an unreadable request (2), an unknown session (3) and an expired one
// (5). Login errors use string codes such as "LG11" instead.
constexpr int kErroreRichiesta = 2;
constexpr int kErroreSessione = 3;
constexpr int kSessioneScaduta = 5;

// Plain-text reply, used by the session-free requests and the directory. The text goes out as
// UTF-8.
void RispondiTesto(httplib::Response& res, const QString& testo) {
    res.set_content(testo.toUtf8().toStdString(), "text/plain; charset=utf-8");
}

// codice is a QJsonValue, so it can hold both the numeric codes and the login's "LGnn" strings.
QJsonObject ErroreWs(const QJsonValue& codice, const QString& messaggio) {
    return {{QStringLiteral("SuccessStatus"), false}, {QStringLiteral("CodeError"), codice},
            {QStringLiteral("ErrorMessage"), messaggio}};
}

QJsonObject Successo() { return {{QStringLiteral("SuccessStatus"), true}}; }

// The request's JSON object; none (and why) when the body is no object.
std::optional<QJsonObject> LeggiJson(const QString& testo, QString& motivo) {
    // A parse error gives Qt's own message as the reason. Valid JSON that is an array or a scalar
    // is rejected as well.
    QJsonParseError errore;
    const QJsonDocument doc = QJsonDocument::fromJson(testo.toUtf8(), &errore);
    if (errore.error != QJsonParseError::NoError) {
        motivo = QStringLiteral("Richiesta illeggibile: ") + errore.errorString();
        return std::nullopt;
    }
    if (!doc.isObject()) {
        motivo = QStringLiteral("La richiesta non è un oggetto JSON");
        return std::nullopt;
    }
    return doc.object();
}

// Presente is true only when the prefix matched. Secondi is the client's time-out. Dati is the
// channel number the client last saw, as text. Resto is the text after the prefix, or the whole
// body when there is no prefix.
struct TLoop {
    bool Presente = false;
    int Secondi = 0;
    QString Dati;
    QString Resto;
};

// "<loopcall>SECONDS[|DATA]</loopcall>JSON".
TLoop LeggiLoop(const QString& testo) {
    TLoop loop;
    // Worked example: "<loopcall>30|7</loopcall>{...}" gives Secondi 30, Dati "7" and Resto
    // "{...}". At most five digits are read, so Secondi is at most 99999. Without the "|DATA"
    // part, Dati is empty. The expression is static, so it is compiled once.
    static const QRegularExpression re(QStringLiteral("^<loopcall>(\\d{1,5})(?:\\|([^<]*))?</loopcall>"));
    const auto m = re.match(testo);
    if (!m.hasMatch()) {
        loop.Resto = testo;
        return loop;
    }
    loop.Presente = true;
    loop.Secondi = m.captured(1).toInt();
    loop.Dati = m.captured(2);
    loop.Resto = testo.mid(m.capturedLength());
    return loop;
}

// These names are accepted on the bare route even when NONE is not among the app codes.
bool isRichiestaSenzaApp(const QString& nome) {
    return nome == QStringLiteral("CheckCloud") || nome == QStringLiteral("GetPublicIP") || nome == QStringLiteral("echo");
}

// True only when the text parses in that format and lies within 15 minutes either way of the
// server's local clock. An unparsable text yields an invalid QDateTime and so false.
bool isOraVicina(const QString& testo, const QString& formato) {
    const QDateTime ora = QDateTime::fromString(testo, formato);
    return ora.isValid() && qAbs(ora.secsTo(QDateTime::currentDateTime())) <= 15 * 60;
}

// A single instance is shared by every route. It keeps no state of its own beyond S, so every
// thread reaches sessions and channels through S->Mutex.
class TServizioWs {
public:
    TServizioWs(std::shared_ptr<TStatoWs> stato) : S(std::move(stato)) {}

    void Gestisci(const QString& app, const QString& nome, const httplib::Request& req, httplib::Response& res) {
        // Bodies arrive in the Windows code page and are converted with FromAnsi. The raw text is
        // reused by ServerInfo, echo and the channel bodies.
        const QString testo = FromAnsi(QByteArray::fromStdString(req.body));
        if (nome == QStringLiteral("ServerInfo"))
            return RispondiTesto(res, QStringLiteral("SERVER ") + app + QStringLiteral(" V.") +
                                          QStringLiteral(QUORVANE_VERSION) + u' ' + testo);
        if (nome == QStringLiteral("CheckCloud")) return RispondiTesto(res, QStringLiteral("CLOUD OK"));
        if (nome == QStringLiteral("GetPublicIP")) return RispondiTesto(res, QString::fromStdString(req.remote_addr));
        if (nome == QStringLiteral("echo")) {
            QJsonObject r = Successo();
            r.insert(QStringLiteral("Echo"), testo);
            return Rispondi(res, r);
        }
        // The loop prefix is stripped before JSON parsing, so any request past this point may
        // carry one, but only Applicazione acts on it.
        const TLoop loop = LeggiLoop(testo);
        QString motivo;
        const auto json = LeggiJson(loop.Resto, motivo);
        if (!json) return Rispondi(res, ErroreWs(kErroreRichiesta, motivo));
        if (nome == QStringLiteral("login")) return Login(app, *json, res);

        const QString codice = json->value(QStringLiteral("SessionCode")).toString();
        // close always answers success, even for an unknown code. The notify wakes the long polls
        // of that session, whose chiusa() check then ends them.
        if (nome == QStringLiteral("close")) {
            std::lock_guard<std::mutex> l(S->Mutex);
            S->Sessioni.remove(codice);
            S->Cambio.notify_all();  // its long polls end
            return Rispondi(res, Successo());
        }
        // Test fault --ws-session-invalid: the named request drops its session and answers
        // "expired" without any lookup.
        if (nome == S->RichiestaSenzaSessione) {
            std::lock_guard<std::mutex> l(S->Mutex);
            S->Sessioni.remove(codice);
            return Rispondi(res, ErroreWs(kSessioneScaduta, QStringLiteral("Sessione scaduta")));
        }
        bool scaduta = false;
        // Sessione both validates the session and refreshes its last use. When scaduta is set, the
        // session has already been erased.
        const auto sessione = Sessione(app, codice, scaduta);
        if (scaduta) return Rispondi(res, ErroreWs(kSessioneScaduta, QStringLiteral("Sessione scaduta")));
        if (!sessione) return Rispondi(res, ErroreWs(kErroreSessione, QStringLiteral("Sessione non valida")));
        if (nome == QStringLiteral("CheckSession")) return Rispondi(res, Successo());
        if (nome == QStringLiteral("GetDeviceID")) return RispondiTesto(res, NuovoDeviceID());
        // Test fault --ws-empty: the first N requests that get this far, file and application ones
        // alike, receive an empty body.
        if (TogliVuota()) return res.set_content("", "text/plain");
        // A true return means a file request was answered there. Any other name falls through to
        // the channel logic.
        if (RispondiFileWs(*S, app, nome, *json, sessione->Utente, res)) return;
        Applicazione(app, codice, nome, loop, testo, res);
    }

private:
    // Checks run in this order: both fields present (LG10), CodeApp equal to the path's app unless
    // that app is NONE (LG12), DID well formed when given (LG13), then the credentials (LG11). A
    // listed user may send either the stored password or its scrambled form. Any other name must
    // send a device one-time password. On success, a fresh 32-hex-digit session code is stored.
    void Login(const QString& app, const QJsonObject& json, httplib::Response& res) {
        const QString user = json.value(QStringLiteral("User")).toString();
        const QString password = json.value(QStringLiteral("Password")).toString();
        if (user.isEmpty() || password.isEmpty())
            return Rispondi(res, ErroreWs(QStringLiteral("LG10"), QStringLiteral("Utente e password richiesti")));
        // The client's CodeApp is uppercased because app codes are kept in uppercase.
        if (json.value(QStringLiteral("CodeApp")).toString().toUpper() != app && app != QStringLiteral("NONE"))
            return Rispondi(res, ErroreWs(QStringLiteral("LG12"), QStringLiteral("Applicazione diversa dall'indirizzo")));
        const QString did = json.value(QStringLiteral("DID")).toString();
        if (!did.isEmpty() && !isDeviceIdValido(did))
            return Rispondi(res, ErroreWs(QStringLiteral("LG13"), QStringLiteral("Identificativo dispositivo non valido")));
        QString descr = user;
        QDateTime ultimo;
        bool conosciuto = false;
        {
            std::lock_guard<std::mutex> l(S->Mutex);
            auto utente = S->Utenti.find(user);
            if (utente != S->Utenti.end()) {
                conosciuto = true;
                // Besides the plain stored password, its scrambled form under the user's own key
                // is accepted.
                const QString atteso = ScrambleText(utente->Password, ChiaveUtenteWs(user), true);
                if (password != utente->Password && password != atteso)
                    return Rispondi(res, ErroreWs(QStringLiteral("LG11"), QStringLiteral("Utente o password errati")));
                descr = utente->Descr.isEmpty() ? user : utente->Descr;
                ultimo = utente->UltimoLogin;
                // Only listed users have a last login. The previous one is reported as LastLogin
                // before being overwritten with now.
                utente->UltimoLogin = QDateTime::currentDateTime();
            }
        }
        // Names that are not in the users list are treated as devices, and their sessions are
        // stored with conosciuto false.
        if (!conosciuto && !isPasswordDispositivo(user, password))
            return Rispondi(res, ErroreWs(QStringLiteral("LG11"), QStringLiteral("Utente o password errati")));
        const QString codice = QUuid::createUuid().toString(QUuid::Id128);
        {
            std::lock_guard<std::mutex> l(S->Mutex);
            // Expired sessions are pruned here at each login and, one by one, when a lookup finds
            // one expired. Nothing else clears abandoned sessions.
            TogliScadute();
            // The record keeps the app, so a code is valid only on the app it logged in to.
            S->Sessioni.insert(codice, {app, user, descr, conosciuto, TOrologioWs::now()});
        }
        QJsonObject r = Successo();
        r.insert(QStringLiteral("SessionCode"), codice);
        r.insert(QStringLiteral("User"), descr);
        r.insert(QStringLiteral("Data"), app);
        if (ultimo.isValid()) r.insert(QStringLiteral("LastLogin"), ultimo.toString(Qt::ISODateWithMs));
        Rispondi(res, r);
    }

    // The one-time password of a device: its user name and the client's
    // clock, scrambled under the login key; valid for a quarter of an hour.
    static bool isPasswordDispositivo(const QString& user, const QString& password) {
        // Worked example: for user "oper", the decoded text must be 18 characters long. It must be
        // "OPER" followed by 14 digits that parse as yyyyMMddHHmmss within 15 minutes of now.
        const QString chiaro = ScrambleTextUpper(password, ChiaveLoginWs(), false);
        const QString u = user.toUpper();
        return chiaro.size() == u.size() + 14 && chiaro.startsWith(u) &&
               isOraVicina(chiaro.right(14), QStringLiteral("yyyyMMddHHmmss"));
    }

    // Expiry is measured from Ultima, the last use, not from the login. DurataSessione is at least
    // one second.
    bool isScaduta(const TSessioneWs& s) const { return TOrologioWs::now() - s.Ultima > S->DurataSessione; }

    // Called under the lock.
    void TogliScadute() {
        S->Sessioni.removeIf([this](const auto& s) { return isScaduta(s.value()); });
    }

    // The session of the code, used now; none when it is unknown, of another
    // app, or unused for too long (`scaduta`: it is dropped).
    std::optional<TSessioneWs> Sessione(const QString& app, const QString& codice, bool& scaduta) {
        std::lock_guard<std::mutex> l(S->Mutex);
        const auto s = S->Sessioni.find(codice);
        // An empty code, an unknown one and one issued for another app are all reported as
        // invalid, never as expired.
        if (codice.isEmpty() || s == S->Sessioni.end() || s->App != app) return std::nullopt;
        if (isScaduta(*s)) {
            S->Sessioni.erase(s);
            scaduta = true;
            return std::nullopt;
        }
        // The copy returned below already carries the refreshed Ultima.
        s->Ultima = TOrologioWs::now();
        return *s;
    }

    // The ID starts from the device tag and is padded with random base-36 characters up to 10. For
    // example, a 4-character tag gets 6 random ones, and a tag of 10 or more is kept whole. The
    // result is scrambled under the device key.
    static QString NuovoDeviceID() {
        const QString alfabeto = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        QString id = TagDispositivoWs();
        while (id.size() < 10) id += alfabeto.at(QRandomGenerator::global()->bounded(int(alfabeto.size())));
        return ScrambleTextUpper(id, ChiaveDispositivoWs(), true);
    }

    // The decrement happens under the lock, so concurrent requests together use up exactly N empty
    // answers.
    bool TogliVuota() {
        std::lock_guard<std::mutex> l(S->Mutex);
        if (S->VuoteDaDare <= 0) return false;
        --S->VuoteDaDare;
        return true;
    }

    // The reference server has no application logic: a request is answered
    // with what it carried, and becomes the news of its channel for the long
    // polls on the same request name.
    void Applicazione(const QString& app, const QString& codice, const QString& nome, const TLoop& loop,
                      const QString& testo, httplib::Response& res) {
        // Channels are keyed by app and request name, so "SHOP/Orders" and "NONE/Orders" are
        // separate.
        const QString chiave = app + u'/' + nome;
        std::unique_lock<std::mutex> l(S->Mutex);
        // A plain request bumps the channel number, stores its own text as the channel body and
        // wakes the waiting polls. It is answered with that same text. The lock is released before
        // the JSON is built.
        if (!loop.Presente) {
            TCanaleWs& canale = S->Canali[chiave];
            ++canale.Numero;
            canale.Corpo = testo;
            S->Cambio.notify_all();
            l.unlock();
            QJsonObject r = Successo();
            r.insert(QStringLiteral("Request"), nome);
            r.insert(QStringLiteral("Body"), testo);
            return Rispondi(res, r);
        }
        bool ok = false;
        // When Dati is missing or not a number, ok is false. cambiato() is then true at once, so
        // such a poll returns the current body and number without waiting.
        const qint64 visto = loop.Dati.toLongLong(&ok);
        // Answer a second before the client's own time-out, and never hold a
        // worker longer than the server allows: the client simply asks again.
        using std::chrono::milliseconds;
        // Worked example: Secondi 30 asks for 29 s, and the cap AttesaMassima (60 s by default)
        // leaves 29 s. Secondi 0 or 1 falls to the 500 ms floor.
        const milliseconds chiesta = std::max(milliseconds(500), milliseconds(loop.Secondi * 1000 - 1000));
        const milliseconds attesa = std::min<milliseconds>(chiesta, S->AttesaMassima);
        const auto chiusa = [&] { return !S->Sessioni.contains(codice); };
        const auto cambiato = [&] { return !ok || S->Canali.value(chiave).Numero != visto; };
        // The predicate guards against spurious wakeups. The wait ends early once the channel
        // number differs from the one seen or the session is gone.
        S->Cambio.wait_for(l, attesa, [&] { return cambiato() || chiusa(); });
        // A session closed or expired-and-removed during the wait is answered as expired.
        if (chiusa()) return Rispondi(res, ErroreWs(kSessioneScaduta, QStringLiteral("Sessione scaduta")));
        // The wait was the session's use too.
        S->Sessioni[codice].Ultima = TOrologioWs::now();
        // The copy is taken under the lock, so the number and body sent belong to the same change.
        const TCanaleWs canale = S->Canali.value(chiave);
        const bool novita = cambiato();
        l.unlock();
        QJsonObject r;
        if (novita) {
            r = Successo();
            r.insert(QStringLiteral("Request"), nome);
            r.insert(QStringLiteral("Body"), canale.Corpo);
        } else {
            r = ErroreWs(QStringLiteral("loopcallnochange"), QStringLiteral("Nessuna novità"));
        }
        // The reply is prefixed with the current number, for example
        // "<loopcall>8</loopcall>{...}", so the next poll can send 8 as its DATA. A poll carrying
        // "|7" while the channel is at 8 returns at once with the stored Body.
        res.set_content((QStringLiteral("<loopcall>") + QString::number(canale.Numero) + QStringLiteral("</loopcall>"))
                                .toStdString() +
                            QJsonDocument(r).toJson(QJsonDocument::Compact).toStdString(),
                        kTipoJson);
    }

    std::shared_ptr<TStatoWs> S;
};

// "/getDKSwservice.php": data = the customer code and "|" scrambled under a
// number taken from pk, pk = the client's clock scrambled under the directory key.
void Directory(TStatoWs& stato, const httplib::Request& req, httplib::Response& res) {
    // pk must decode under the directory key to a ddMMyyyyHHmmss time within 15 minutes of now.
    // data, decoded under the number taken from pk, must be exactly a 6-character code plus '|'.
    // The reply is "OK|code|remote|local". A missing remote or local part comes out empty, because
    // value() defaults.
    const QString pk = QString::fromStdString(req.get_param_value("pk"));
    const QString data = QString::fromStdString(req.get_param_value("data"));
    const QString ora = ScrambleText(pk, ChiaveDirectoryWs(), false);
    if (pk.isEmpty() || data.isEmpty() || !isOraVicina(ora, QStringLiteral("ddMMyyyyHHmmss")))
        return RispondiTesto(res, QStringLiteral("KO|richiesta non valida"));
    const QString chiaro = ScrambleText(data, NumeroRichiestaDirectory(pk), false);
    if (!chiaro.endsWith(u'|') || chiaro.size() != 7) return RispondiTesto(res, QStringLiteral("KO|codice non valido"));
    const QString codice = chiaro.left(6);
    const auto voce = stato.Directory.constFind(codice);
    if (voce == stato.Directory.constEnd()) return RispondiTesto(res, QStringLiteral("KO|codice sconosciuto"));
    RispondiTesto(res, QStringLiteral("OK|") + codice + u'|' + voce->value(0) + u'|' + voce->value(1));
}

}  // namespace

QList<QCommandLineOption> OpzioniServizioWs() {
    // --ws-user stays as a hidden option, so giving it produces the refusal below rather than an
    // unknown-option error.
    QCommandLineOption vecchio(QStringLiteral("ws-user"), QStringLiteral("Refused: see --ws-users."), QStringLiteral("user"));
    vecchio.setFlags(QCommandLineOption::HiddenFromHelp);
    return {
        {QStringLiteral("ws-app"), QStringLiteral("Serve the web-service protocol for this app code (repeatable)."),
         QStringLiteral("code")},
        {QStringLiteral("ws-users"),
         QStringLiteral("The web-service users, one name:password[:description] a line (or in the "
                        "QUORVANE_WS_USERS environment variable). Only they may put and delete files."),
         QStringLiteral("file")},
        vecchio,
        {QStringLiteral("ws-directory"), QStringLiteral("A customer code of the directory (repeatable)."),
         QStringLiteral("code=remote,local")},
        {QStringLiteral("ws-session-timeout"), QStringLiteral("A session unused this long expires (default 1800)."),
         QStringLiteral("seconds"), QStringLiteral("1800")},
        {QStringLiteral("ws-poll-timeout"), QStringLiteral("The longest a long poll waits (default 60)."),
         QStringLiteral("seconds"), QStringLiteral("60")},
        {QStringLiteral("ws-empty"), QStringLiteral("Test fault: answer the first N application requests empty."),
         QStringLiteral("n")},
        {QStringLiteral("ws-session-invalid"),
         QStringLiteral("Test fault: answer this request always with an expired session."), QStringLiteral("request")},
    };
}

std::shared_ptr<TStatoWs> PreparaServizioWs(const QCommandLineParser& opzioni, const QString& archivio,
                                             QString* errore) {
    // This is checked before anything else, so a password given on the command line never gets the
    // service started.
    if (opzioni.isSet(QStringLiteral("ws-user"))) {
        *errore = QStringLiteral("--ws-user put a password where every user's process list shows it: "
                                 "list the users in a file (--ws-users FILE) or in QUORVANE_WS_USERS");
        return nullptr;
    }
    auto stato = std::make_shared<TStatoWs>();
    for (const QString& app : opzioni.values(QStringLiteral("ws-app")))
        if (!app.trimmed().isEmpty()) stato->App << app.trimmed().toUpper();
    if (stato->App.isEmpty()) return nullptr;
    stato->Archivio = archivio;
    // The store folder is created up front, and failing to make it is an error.
    if (!QDir().mkpath(archivio)) {
        *errore = QStringLiteral("cannot make the web-service store ") + archivio;
        return nullptr;
    }
    if (opzioni.isSet(QStringLiteral("ws-users"))) {
        QFile file(opzioni.value(QStringLiteral("ws-users")));
        if (!file.open(QIODevice::ReadOnly)) {
            *errore = QStringLiteral("cannot read the users file ") + file.fileName();
            return nullptr;
        }
        if (!LeggiUtentiWs(QString::fromUtf8(file.readAll()), file.fileName(), stato->Utenti, errore)) return nullptr;
    }
    // The environment variable is read even when a file was given. Both fill the same
    // stato->Utenti.
    if (!LeggiUtentiWs(qEnvironmentVariable("QUORVANE_WS_USERS"), QStringLiteral("QUORVANE_WS_USERS"), stato->Utenti,
                       errore))
        return nullptr;
    for (const QString& d : opzioni.values(QStringLiteral("ws-directory"))) {
        // Example: "SHOP1=host,path" stores key "SHOP1" with the list ["host", "path"]. An entry
        // without '=', or one starting with '=', is dropped silently.
        const qsizetype uguale = d.indexOf(u'=');
        if (uguale > 0) stato->Directory.insert(d.left(uguale), d.mid(uguale + 1).split(u','));
    }
    // A non-numeric, zero or negative value (toInt gives 0) becomes 1 second.
    stato->DurataSessione = std::chrono::seconds(std::max(1, opzioni.value(QStringLiteral("ws-session-timeout")).toInt()));
    stato->AttesaMassima = std::chrono::seconds(std::max(1, opzioni.value(QStringLiteral("ws-poll-timeout")).toInt()));
    // When unset, this is 0, so no empty answers are given.
    stato->VuoteDaDare = opzioni.value(QStringLiteral("ws-empty")).toInt();
    stato->RichiestaSenzaSessione = opzioni.value(QStringLiteral("ws-session-invalid"));
    return stato;
}

void RegistraServizioWs(httplib::Server& server, TLimitiCorpo& limiti, const std::shared_ptr<TStatoWs>& stato) {
    // The lambdas hold shared_ptrs, so the service and its state live as long as the routes do.
    auto servizio = std::make_shared<TServizioWs>(stato);
    QStringList alternative;
    // NONE never appears as a path segment. The other codes are lowercased and regex-escaped, so
    // the path must carry the code literally, in lowercase.
    for (const QString& app : stato->App)
        if (app != QStringLiteral("NONE")) alternative << QRegularExpression::escape(app.toLower());
    const auto gestisci = [servizio, stato](const QString& app, const httplib::Request& req, httplib::Response& res) {
        try {
            // The last capture group is the request name on both route shapes, because the app
            // alternation is non-capturing.
            servizio->Gestisci(app, QString::fromStdString(req.matches[req.matches.size() - 1]), req, res);
        } catch (const std::exception& e) {
            // What went wrong inside is the log's business, not the client's.
            std::fprintf(stderr, "quorvane-server: web-service request %s failed: %s\n", req.path.c_str(), e.what());
            // The exception stops here. The client gets code 2 with a generic message, and the
            // details go to stderr.
            Rispondi(res, ErroreWs(kErroreRichiesta, QStringLiteral("Errore del server")));
        }
    };
    if (!alternative.isEmpty()) {
        // Example: apps SHOP and NONE give "/(?:shop)/([A-Za-z][A-Za-z0-9_]{0,63})". Request names
        // have 1 to 64 characters and start with a letter.
        const std::string modello = "/(?:" + alternative.join(u'|').toStdString() + ")/([A-Za-z][A-Za-z0-9_]{0,63})";
        limiti.Consenti("POST", modello, kMassimoRichiesta);
        server.Post(modello, [gestisci](const httplib::Request& req, httplib::Response& res) {
            const QString percorso = QString::fromStdString(req.path);
            // The app is the first path segment, uppercased back to the form kept in stato->App
            // and in the sessions.
            gestisci(percorso.section(u'/', 1, 1).toUpper(), req, res);
        });
    }
    // Requests that reach the server without an app part: the NONE app, and
    // the few that a client sends before it knows an address with one.
    const bool none = stato->App.contains(QStringLiteral("NONE"));
    // The same 16 MiB body bound is registered for the bare route.
    limiti.Consenti("POST", "/([A-Za-z][A-Za-z0-9_]{0,63})", kMassimoRichiesta);
    server.Post("/([A-Za-z][A-Za-z0-9_]{0,63})", [gestisci, none](const httplib::Request& req, httplib::Response& res) {
        const QString nome = QString::fromStdString(req.matches[1]);
        // With NONE configured, every bare request is served as app NONE. Otherwise only
        // CheckCloud, GetPublicIP and echo are served there, and the rest get a 404.
        if (none || isRichiestaSenzaApp(nome)) return gestisci(QStringLiteral("NONE"), req, res);
        res.status = 404;
    });
    // The directory route exists only when codes are configured. Its path contains '.', which the
    // bare pattern cannot match, so the two routes never overlap.
    if (stato->Directory.isEmpty()) return;
    limiti.Consenti("POST", "/getDKSwservice.php", kMassimoDirectory);
    server.Post("/getDKSwservice.php", [stato](const httplib::Request& req, httplib::Response& res) {
        Directory(*stato, req, res);
    });
}
