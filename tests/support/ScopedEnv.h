#pragma once
// Sets (or, with a null value, removes) an environment variable for the life
// of the object and puts the previous state back afterwards.
#include <QByteArray>
#include <QtGlobal>

class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value, bool remove = false)
        : FName(name), FHad(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name)) {
        if (remove) qunsetenv(name);
        else qputenv(name, value);
    }
    ~ScopedEnv() {
        if (FHad) qputenv(FName, FOld);
        else qunsetenv(FName);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* FName;
    bool FHad;
    QByteArray FOld;
};
