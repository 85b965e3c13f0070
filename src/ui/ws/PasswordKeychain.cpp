#include "ui/ws/PasswordKeychain.h"

#include "common/Log.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

const QString kServizio = QStringLiteral("Quorvane");

// Runs a job to its end; true when it ended without error.
bool Esegui(QKeychain::Job& job, const QString& azione, bool assenteOk = false) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);  // never a plain file instead of the keychain
    QEventLoop attesa;
    QObject::connect(&job, &QKeychain::Job::finished, &attesa, &QEventLoop::quit);
    job.start();
    attesa.exec();
    if (job.error() == QKeychain::NoError) return true;
    if (assenteOk && job.error() == QKeychain::EntryNotFound) return false;
    Log(QStringLiteral("Password non ") + azione + QStringLiteral(" nel portachiavi del sistema: ") + job.errorString());
    return false;
}

}  // namespace

bool SalvaPasswordKeychain(const QString& chiave, const QString& password) {
    QKeychain::WritePasswordJob job(kServizio);
    job.setKey(chiave);
    job.setTextData(password);
    return Esegui(job, QStringLiteral("salvata"));
}

std::optional<QString> LeggiPasswordKeychain(const QString& chiave) {
    QKeychain::ReadPasswordJob job(kServizio);
    job.setKey(chiave);
    if (!Esegui(job, QStringLiteral("letta"), true)) return std::nullopt;
    return job.textData();
}

void CancellaPasswordKeychain(const QString& chiave) {
    QKeychain::DeletePasswordJob job(kServizio);
    job.setKey(chiave);
    Esegui(job, QStringLiteral("cancellata"), true);
}
