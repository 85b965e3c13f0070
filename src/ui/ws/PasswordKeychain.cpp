#include "ui/ws/PasswordKeychain.h"

#include "common/Log.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

const QString kServizio = QStringLiteral("Quorvane");
// A service that went away can leave a request unanswered: the user is not kept waiting.
constexpr int kAttesaMassimaMs = 5000;

struct TEsito {
    bool Finito = false;
    QKeychain::Error Errore = QKeychain::NoError;
    QString Messaggio;
    QString Testo;
};

// Runs a job to its end, or gives up after a while; the job frees itself
// whenever it ends. True when it ended without error.
bool Esegui(QKeychain::Job* job, const QString& azione, TEsito& esito, bool assenteOk = false) {
    job->setAutoDelete(true);
    job->setInsecureFallback(false);  // never a plain file instead of the keychain
    auto stato = std::make_shared<TEsito>();
    QEventLoop attesa;
    QObject::connect(job, &QKeychain::Job::finished, &attesa, [stato, &attesa](QKeychain::Job* j) {
        stato->Finito = true;
        stato->Errore = j->error();
        stato->Messaggio = j->errorString();
        if (auto* lettura = qobject_cast<QKeychain::ReadPasswordJob*>(j)) stato->Testo = lettura->textData();
        attesa.quit();
    });
    QTimer::singleShot(kAttesaMassimaMs, &attesa, &QEventLoop::quit);
    job->start();
    if (!stato->Finito) attesa.exec();
    esito = *stato;
    if (!esito.Finito) {
        Log(QStringLiteral("Password non ") + azione + QStringLiteral(": il portachiavi del sistema non risponde"));
        return false;
    }
    if (esito.Errore == QKeychain::NoError) return true;
    if (assenteOk && esito.Errore == QKeychain::EntryNotFound) return false;
    Log(QStringLiteral("Password non ") + azione + QStringLiteral(" nel portachiavi del sistema: ") + esito.Messaggio);
    return false;
}

}  // namespace

bool SalvaPasswordKeychain(const QString& chiave, const QString& password) {
    auto* job = new QKeychain::WritePasswordJob(kServizio);
    job->setKey(chiave);
    job->setTextData(password);
    TEsito esito;
    return Esegui(job, QStringLiteral("salvata"), esito);
}

std::optional<QString> LeggiPasswordKeychain(const QString& chiave) {
    auto* job = new QKeychain::ReadPasswordJob(kServizio);
    job->setKey(chiave);
    TEsito esito;
    if (!Esegui(job, QStringLiteral("letta"), esito, true)) return std::nullopt;
    return esito.Testo;
}

void CancellaPasswordKeychain(const QString& chiave) {
    auto* job = new QKeychain::DeletePasswordJob(kServizio);
    job->setKey(chiave);
    TEsito esito;
    Esegui(job, QStringLiteral("cancellata"), esito, true);
}
