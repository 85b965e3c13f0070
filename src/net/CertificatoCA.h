#pragma once
// [SERVER] CertificatoCA: a PEM file of CA certificates trusted besides the
// system's store, for servers with a private CA (or a self-signed
// certificate). Empty by default: the system's store alone.
#include <QByteArray>
#include <curl/curl.h>

// The file named by the setting, in the local encoding; empty when none.
QByteArray FileCertificatoCA();

// Adds the certificates of `file` to the handle's TLS trust on each new
// connection; `file` must outlive the transfer. Nothing happens for an empty name.
void AggiungiCertificatoCA(CURL* handle, const QByteArray& file);
