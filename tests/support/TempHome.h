#pragma once
#include <QString>
#include <QTemporaryDir>

// A throw-away home folder for the program: the context and the settings
// file point into it for the life of the object.
class TempHome {
public:
    explicit TempHome(const QString& executableName = QStringLiteral("Quorvane.exe"));
    ~TempHome();

    QString Path() const;               // ends in a separator
    QString File(const QString& name) const;
    void Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;

private:
    QTemporaryDir FDir;
};

// Folder of the build tree and of the sources, as ctest passes them.
QString BuildDir();
QString SourceDir();
