#pragma once
// The maker's signing key and what publishing writes beside each file: its
// hash ("<file>.sha256", as sha256sum writes it) and, with a key, its
// detached signature ("<file>.sig", base64).
#include <QByteArray>
#include <QString>
#include <QStringList>

// "quorvane-server keygen --out KEYFILE": a new Ed25519 key pair; the secret
// key goes to KEYFILE (readable by its owner only, never overwritten), the
// public key to KEYFILE.pub and to the standard output, for the clients'
// [SERVER] ChiavePubblica. Returns the process exit code.
int GeneraChiavi(const QStringList& arguments);

// "quorvane-server sign --key KEYFILE [--root DIR] [--expiry-days N] FILE...":
// writes the hash and the signature beside files published by other means
// (setup files, catalogues, pictures) and, with --root, lists them in that
// publishing root's signed index.
int FirmaComando(const QStringList& arguments);

// The secret key of a key file; empty when it cannot be read.
QByteArray LeggiChiaveSegreta(const QString& keyFile);

// Writes "<file>.sha256" (with `hash`) and, when `segreta` is not empty, "<file>.sig".
// With `pubblicatoCome`, they describe the file's bytes under that name instead.
bool ScriviAccanto(const QString& file, const QByteArray& segreta, bool hash = true, const QString& pubblicatoCome = {});
