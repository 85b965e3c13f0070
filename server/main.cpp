// quorvane-server: the update and catalogue server of the clients, for
// development, demos and tests.
//   quorvane-server --root DIR [--host H] [--port N] [--port-file F]
//                   [--tls-cert F --tls-key F] [--redirect FROM TO]... [faults]
//   quorvane-server publish --root DIR [--beta] [--version X.YY] [--sign KEYFILE]
//                            [--expiry-days N] [--delta-from OLD]... PATH
//   quorvane-server keygen --out KEYFILE
//   quorvane-server sign --key KEYFILE [--root DIR] [--expiry-days N] FILE...
//   quorvane-server renew --root DIR --key KEYFILE [--expiry-days N]
#include "ChiaviFirma.h"
#include "IndiceRadice.h"
#include "Pubblica.h"
#include "Servi.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvane-server"));
    QStringList args = QCoreApplication::arguments();
    if (args.size() > 1 && args.at(1) == QLatin1String("publish")) {
        args.removeAt(1);
        return Pubblica(args);
    }
    if (args.size() > 1 && args.at(1) == QLatin1String("keygen")) {
        args.removeAt(1);
        return GeneraChiavi(args);
    }
    if (args.size() > 1 && args.at(1) == QLatin1String("renew")) {
        args.removeAt(1);
        return RinnovaIndice(args);
    }
    if (args.size() > 1 && args.at(1) == QLatin1String("sign")) {
        args.removeAt(1);
        return FirmaComando(args);
    }
    return Servi(args);
}
