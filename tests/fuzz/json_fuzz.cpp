// Any text given to the JSON reader, the probe or FillRDSList: no crash, no
// read out of bounds, and the list it fills stays consistent.
#include "dati/EasyJSON.h"
#include "dati/JsonDate.h"
#include "dati/RDSList.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The first byte chooses how the rest becomes text: UTF-8, or raw UTF-16
// units (lone surrogates and NULs included).
QString Testo(const uint8_t* dati, size_t n) {
    if (n == 0)
        return {};
    if (dati[0] & 1)
        return QString(reinterpret_cast<const QChar*>(dati + 1), qsizetype((n - 1) / 2));
    return QString::fromUtf8(reinterpret_cast<const char*>(dati + 1), qsizetype(n - 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    const QString testo = Testo(dati, n);
    TEasyJSON json(testo);
    const bool invalidProbe = json.InvalidJSON;
    for (const QString& chiave : {QStringLiteral("a"), QStringLiteral("ID")}) {
        json.sCampo(chiave, 1);
        json.iCampo(chiave);
        json.fCampo(chiave);
        json.bCampo(chiave, 2);
        json.dCampo(chiave);
        json.KeyExists(chiave, 3);
    }
    int giri = 0;
    const int quante = json.KeyCount(QStringLiteral("a"));
    while (!json.Eof(QStringLiteral("a"))) {
        json.sCampo(QStringLiteral("a"));
        json.Next();
        ++giri;
    }
    if (giri != quante)
        abort();
    QString chiave, valore;
    json.RecreateStJSON();
    while (!json.Eof())
        json.GetField(chiave, valore);
    json.FillRDSList();
    if (invalidProbe && !json.InvalidJSON)
        abort();  // once set it stays set
    const TRDSList* lista = json.RDSList();
    for (int i = 0; i < lista->GetCount(); ++i)
        lista->GetNode(i)->GetRDSData();
    DataDaTestoJSON(testo);
    return 0;
}
