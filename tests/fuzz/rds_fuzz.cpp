// Any list file or data line: no crash, no read out of bounds; strings
// survive the percent-encoding of the text form.
#include "dati/RDSList.h"
#include "dati/RDSText.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    // Static, so all runs share one folder, and each run overwrites the same file.
    static QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("lista.txt"));
    const QByteArray byte(reinterpret_cast<const char*>(dati), qsizetype(n));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(byte);
    }
    TRDSList lista;
    // Keeps missing-field messages from being raised while the reads below walk columns.
    lista.ShowError = false;
    lista.LoadList(file);
    for (lista.First(); !lista.Eof(); lista.Next()) {
        for (int c = 0; c < lista.ColumnCount(); ++c) {
            lista.sCampo(c);
            lista.iCampo(c);
            lista.dCampo(c);
            lista.bCampo(c);
        }
        TRDSNode* nodo = lista.GetNode(lista.QueryIndex);
        // Feeds the node's own data line back into it, so malformed lines also pass through the
        // writer and the reader again.
        nodo->Add(nodo->GetRDSData());
    }
    lista.FindNode(QStringLiteral("x"), 1);

    const QString testo = QString::fromUtf8(byte);
    // Every type from rdsNull through rdsImage parses the same text.
    for (int t = rdsNull; t <= rdsImage; ++t)
        ValoreCampoRDS(TRDSType(t), testo);
    // The percent-encoding round trip is only required for text that survives a UTF-8 round trip
    // unchanged.
    if (QString::fromUtf8(testo.toUtf8()) == testo && DecodificaTestoRDS(CodificaTestoRDS(testo)) != testo)
        abort();
    return 0;
}
