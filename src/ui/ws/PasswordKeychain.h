#pragma once
// Passwords in the platform's protected storage for credentials (the
// desktop's secret service, the Windows credential store), never in the
// settings file. Without a running service nothing is kept: the user types
// the password again, and the log says why.
#include <QString>
#include <optional>

// Each call waits for the service while the GUI thread keeps running.
bool SalvaPasswordKeychain(const QString& chiave, const QString& password);
// None when nothing is kept for Chiave or the service cannot be reached.
std::optional<QString> LeggiPasswordKeychain(const QString& chiave);
void CancellaPasswordKeychain(const QString& chiave);
