#pragma once
// What a power cut may leave of a folder, from the record of the operations
// made on it (RegistraFs). The model: data written to a file and not yet
// flushed may be lost or partly lost; a create, rename, link or delete not
// yet followed by a flush of the folder may be undone, each on its own; what
// was flushed survives.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// One folder a power cut could leave: its names, each with its file (inode),
// and the files whose content is not safe on disk.
struct TCartellaDopoTaglio {
    QMap<QString, quint64> nomi;
    QSet<quint64> incerti;
};

class TModelloTaglio {
public:
    // `iniziale`: the folder before the record, all of it on disk.
    explicit TModelloTaglio(QMap<QString, quint64> iniziale);

    // One line of the record.
    void Applica(const QString& riga);
    // Every folder a power cut at this moment could leave.
    QList<TCartellaDopoTaglio> Esiti() const;
    // The folder as the running process sees it.
    const QMap<QString, quint64>& Attuale() const { return FAttuale; }
    qsizetype InSospeso() const { return FInSospeso.size(); }

private:
    static void ApplicaNomi(QMap<QString, quint64>& nomi, const QStringList& op);

    QMap<QString, quint64> FDurevole, FAttuale;
    QList<QStringList> FInSospeso;  // folder operations since its last flush
    QSet<quint64> FSporchi;         // files written since their last flush
};
