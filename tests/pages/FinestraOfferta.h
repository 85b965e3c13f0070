#pragma once
// A customer's main window with its real pages: a home folder with Mondrix
// 21.04 (and one more of the maker's programs, so that the window opens on the
// Updates page), the real server on 127.0.0.1 offering Mondrix 21.05 and
// serving a small setup and store catalogue, and the data endpoints.
#include "app/DataModule.h"
#include "app/MainFrm.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <QByteArray>
#include <QWidget>
#include <functional>
#include <memory>

class TfmAggiornamenti;

class FinestraOfferta {
public:
    ~FinestraOfferta();

    // Folder, settings (the lines of [CONFIG]) and server; false when something could not be made.
    bool Prepara(const QByteArray& config);
    // The window, shown and active, with Mondrix's card on its Updates page.
    bool Apri();

    // A key as the user presses it: to whatever has the focus.
    void Premi(int tasto, Qt::KeyboardModifiers mod = Qt::NoModifier) const;
    void Clic(QWidget* w, QPoint local) const;
    void Clic(QWidget* w) const { Clic(w, w->rect().center()); }
    TfmAggiornamenti* Aggiornamenti() const;

    std::unique_ptr<TempHome> home;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<TDBs> dati;
    std::unique_ptr<TMainFrm> frm;
};
