// Any version file from the update server ("Archive|digits|ddmmyyyy" in
// the system's code page): no crash, and the shown version is the digits
// with one point put back.
#include "common/Ansi.h"
#include "net/VersioneApp.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    const QString testo = FromAnsi(QByteArray(reinterpret_cast<const char*>(dati), qsizetype(n)));
    const TVersioneApp v = InterpretaVersione(testo);
    const QString cifre = CampoVersione(testo, 1);
    const qsizetype punto = std::max<qsizetype>(0, cifre.size() - 2);
    if (v.Versione.size() != cifre.size() + 1 || v.Versione[punto] != u'.' ||
        QString(v.Versione).remove(punto, 1) != cifre)
        abort();
    if (!v.Data.isValid()) abort();
    if (v.intVersione != 0 && QString::number(v.intVersione) != cifre && !cifre.startsWith(u'+') &&
        !cifre.startsWith(u'0') && !cifre.startsWith(QLatin1String("-0")))
        abort();
    return 0;
}
