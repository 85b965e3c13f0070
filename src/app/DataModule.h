#pragma once
// The data module: creates the shared context of the running program at
// start and releases it at the end.
#include <QObject>
#include <QString>

class QPixmap;

class TDBs : public QObject {
    Q_OBJECT
public:
    explicit TDBs(QObject* parent = nullptr);
    ~TDBs() override;

    // The home folder holds at least one of the maker's applications.
    static bool CercaAppPresenti();
    // The executable's drive has less than 200 MiB free for the user.
    static bool isSpazioDiscoBasso();
    // Loads a picture compiled into the program (LoadResourcePicture); false when missing.
    static bool CaricaRisorsaImmagine(const QString& resourceName, QPixmap& bitmap);

private:
    void DataModuleCreate();
    void DataModuleDestroy();
};

// The one data module of the process, while it exists.
extern TDBs* DBs;
