/*
 * Replays a record of file-system operations on one folder and lists what a power cut could leave
 * of it. Applica keeps two name maps: FAttuale follows every name operation at once, while
 * FDurevole catches up with it only on "sync" or "flushdir", and the operations since then wait in
 * FInSospeso. Esiti starts from FDurevole, replays every subset of the pending operations in
 * record order, and keeps each distinct result with the files written but not yet flushed.
 */
#include "TaglioCorrente.h"

// FDurevole copies iniziale before FAttuale moves from it; the members' declaration order makes
// this copy happen first.
TModelloTaglio::TModelloTaglio(QMap<QString, quint64> iniziale) : FDurevole(iniziale), FAttuale(std::move(iniziale)) {}

// Tab-separated fields: "crea" and "collegaino" bind name op[2] to inode op[1], "rimuove" drops
// op[1], "estraneo" binds op[1] to inode 0.
void TModelloTaglio::ApplicaNomi(QMap<QString, quint64>& nomi, const QStringList& op) {
    const QString& tipo = op[0];
    if (tipo == QLatin1String("crea")) nomi[op[2]] = op[1].toULongLong();
    else if (tipo == QLatin1String("collegaino")) nomi[op[2]] = op[1].toULongLong();
    else if (tipo == QLatin1String("rimuove")) nomi.remove(op[1]);
    else if (tipo == QLatin1String("estraneo")) nomi[op[1]] = 0;
    else if (tipo == QLatin1String("rinomina") || tipo == QLatin1String("collega")) {
        // A file whose creation the record missed (or whose creation a cut undid) is known by its inode.
        const quint64 file = nomi.value(op[1], op[3].toULongLong());
        // A rename drops the old name; a link keeps both.
        if (tipo == QLatin1String("rinomina")) nomi.remove(op[1]);
        nomi[op[2]] = file;
    }
}

void TModelloTaglio::Applica(const QString& riga) {
    const QStringList op = riga.split(u'\t');
    const QString& tipo = op[0];
    if (tipo == QLatin1String("scrive")) FSporchi.insert(op[1].toULongLong());
    else if (tipo == QLatin1String("flush")) FSporchi.remove(op[1].toULongLong());
    else if (tipo == QLatin1String("sync")) {
        // A full sync makes both file contents and names durable.
        FSporchi.clear();
        FDurevole = FAttuale;
        FInSospeso.clear();
    } else if (tipo == QLatin1String("flushdir")) {
        FDurevole = FAttuale;
        FInSospeso.clear();
    } else if (tipo != QLatin1String("anon")) {
        ApplicaNomi(FAttuale, op);
        FInSospeso << op;
    }
}

QList<TCartellaDopoTaglio> TModelloTaglio::Esiti() const {
    QList<TCartellaDopoTaglio> esiti;
    // Each pending folder operation kept or undone, the kept ones in their order.
    for (quint64 tenute = 0; tenute < (quint64{1} << FInSospeso.size()); ++tenute) {
        // Every outcome starts from the durable names, with each unflushed file uncertain.
        TCartellaDopoTaglio c{FDurevole, FSporchi};
        for (qsizetype i = 0; i < FInSospeso.size(); ++i)
            if (tenute & (quint64{1} << i)) ApplicaNomi(c.nomi, FInSospeso[i]);
        bool nuova = true;
        // Duplicates are judged by names only; for example, with two pending operations, masks 0
        // to 3 give up to four folders.
        for (const TCartellaDopoTaglio& e : esiti) nuova = nuova && e.nomi != c.nomi;
        if (nuova) esiti << c;
    }
    return esiti;
}
