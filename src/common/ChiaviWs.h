#pragma once
// The codes that the web-service client and its server must share: the keys
// that hide the device identifier, the one-time login password and the
// directory request, the device tag and the hash that turns a user name into
// a password key. Settings (section "WSCLIENT") whose defaults are the
// built-in values, so both sides can be moved to other values together.
#include <QString>

qint32 ChiaveDispositivoWs();
qint32 ChiaveLoginWs();
qint32 ChiaveDirectoryWs();
// Four upper-case letters that open every device identifier.
QString TagDispositivoWs();

// The key under which a user's password is scrambled for the server: a
// keyed hash of the name's characters (the multiplier is a setting too).
qint32 ChiaveUtenteWs(const QString& userName);

// The number under which a directory request's customer code is scrambled,
// derived from the request's scrambled time text.
qint32 NumeroRichiestaDirectory(const QString& testoScrambled);

// True when Id (10 characters) unscrambles under the device key to 10
// characters that begin with the device tag.
bool isDeviceIdValido(const QString& id);
