#pragma once
// TSelDirFrm: the small modal window in which the user confirms or changes
// the folder a package is installed into. It refuses an empty name and the
// desktop, makes a folder that does not exist yet, and asks before installing
// into a folder that already holds files. The Setup page makes one per
// install, fills it, shows it with exec() and reads etDirectory on OK.
#include "ui/msg/MsgTypes.h"

#include <QDialog>

class TImage;
class TLayout;
class TMsgFrame;
class TText;
class TuiBtn;
class TuiEdit;

class TSelDirFrm : public QDialog {
    Q_OBJECT
public:
    // The window's results (those of exec()).
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;

    explicit TSelDirFrm(QWidget* parent = nullptr);

    TImage* imgLogoInstall = nullptr;
    TText* txAppInstallazione = nullptr;
    TText* txInstallazione = nullptr;
    TuiEdit* etDirectory = nullptr;
    TuiBtn* btDirectory = nullptr;
    TuiBtn* btAnnulla = nullptr;
    TuiBtn* btOK = nullptr;
    TImage* imgCompanyLogo = nullptr;
    TLayout* layClient = nullptr;
    TMsgFrame* MsgFrame1 = nullptr;

    void btDirectoryClick();
    void btOKClick();
    void MsgFrame1MsgClose(const QString& MsgCode, TMsgEventResult MsgResult);

    // The system menu's close and Esc give the cancel result too.
    void reject() override { done(mrCancel); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
};
