#pragma once
// The program's own update against a slow server, for the main window's tests.
#include "app/DataModule.h"
#include "app/MainFrm.h"
#include "app/PannelloAutoAggiornamento.h"
#include "common/Contesto.h"
#include "common/PasswordAccesso.h"
#include "support/PeFixture.h"
#include "support/ScopedEnv.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <sys/stat.h>

// The program finds a newer version of itself on a slow server; the user
// closes the window (or the window goes) while the new one is on its way.
struct AutoAggiornamentoLento {
    ServerProcess server{{"--throttle", "40000", "--fault-only", ".zip"}};
    TempHome home;
    QTemporaryDir bin;
    ScopedEnv path{"PATH", bin.path().toUtf8() + ":" + qgetenv("PATH")};
    std::unique_ptr<TDBs> dati;
    std::unique_ptr<TMainFrm> frm;
    // Watches the executable's name from another thread for the whole run:
    // it must never be missing, not even between two steps of the placement.
    std::atomic<bool> fine{false};
    std::atomic<bool> mancato{false};
    std::thread sentinella;

    // With a password the start asks for it first, and the run waits for it.
    void Avvia(const QString& password = {}) {
        ASSERT_TRUE(server.isRunning());
        ASSERT_TRUE(ScriviPe(home.File("Quorvane.exe"), "21.5.0.0"));
        sentinella = std::thread([this, exe = home.File("Quorvane.exe").toStdString()] {
            struct stat st;
            while (!fine) {
                if (::stat(exe.c_str(), &st) != 0) mancato = true;
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            }
        });
        ASSERT_TRUE(ScriviPe(home.File("drux.exe"), "1.0.0.0"));
        QTemporaryDir nuova;
        ASSERT_TRUE(ScriviPe(nuova.filePath("Quorvane.exe"), "21.6.0.0"));
        ASSERT_TRUE(server.Publish({nuova.filePath("Quorvane.exe")}));
        server.UseAsUpdateServer();
        // The restarted program is a Windows file here: a stand-in opener takes it.
        QFile opener(bin.filePath("xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nexit 0\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!password.isEmpty()) ScriviPasswordAccesso(password);
        Contesto().VersioneEseguibile = "21.05";
        dati = std::make_unique<TDBs>();
        frm = std::make_unique<TMainFrm>();
        frm->AutoAggiornamento->AttesaControllo = 0;
        frm->show();
        if (!password.isEmpty()) return;
        // The panel shows and the archive is coming in.
        ASSERT_TRUE(QTest::qWaitFor([&] { return frm->rLoadingAggiornamento->isVisible(); }, 20000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return frm->rLoadingAggiornamento->TestoPercentuale() != ""; }, 20000));
    }
    bool EseguibileSemprePresente() {
        fine = true;
        if (sentinella.joinable()) sentinella.join();
        return !mancato && QFile::exists(home.File("Quorvane.exe"));
    }
    ~AutoAggiornamentoLento() {
        fine = true;
        if (sentinella.joinable()) sentinella.join();
        frm.reset();
        dati.reset();
    }
};
