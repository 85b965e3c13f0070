#pragma once
// The update lock of the home folder (upglock.dat): while one process places
// files, the window or the command line of another waits its turn. The runs
// of one process share it, so a window's cards still update together.
#include <QString>

class TBloccoAggiornamento {
public:
    // Takes the lock, or shares it with the runs of this process that hold it.
    TBloccoAggiornamento();
    ~TBloccoAggiornamento();
    TBloccoAggiornamento(const TBloccoAggiornamento&) = delete;
    TBloccoAggiornamento& operator=(const TBloccoAggiornamento&) = delete;

    // False when another process holds it.
    bool Preso() const { return FPreso; }

private:
    bool FPreso = false;
};

QString FileBloccoAggiornamento();
