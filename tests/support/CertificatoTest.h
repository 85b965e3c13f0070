#pragma once
// A fresh self-signed certificate for 127.0.0.1 with its private key, as PEM
// files in a temporary folder, for the life of the object. The server serves
// HTTPS with it; a client trusts it by naming the certificate file as a CA.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class CertificatoTest {
public:
    CertificatoTest();

    bool isValid() const { return FValido; }
    QString FileCertificato() const;
    QString FileChiave() const;
    // "--tls-cert", certificate, "--tls-key", key: the arguments of quorvane-server.
    QStringList ArgomentiServer() const;

private:
    QTemporaryDir FDir;
    bool FValido = false;
};
