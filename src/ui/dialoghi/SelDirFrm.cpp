/*
 * A fixed-size modal dialog for choosing an install folder: the constructor places every control
 * at fixed coordinates, each show finishes the layout, and OK runs the checks. btOKClick trims the
 * typed path and reopens the folder picker for an empty name or the desktop. It then creates a
 * missing folder and closes with mrOk when the folder holds no files. Otherwise it puts a yes/no
 * question on the message overlay and returns with the dialog still open. The answer arrives in
 * MsgFrame1MsgClose, which closes the dialog only on a yes to the "CONFERMA" question.
 */
#include "ui/dialoghi/SelDirFrm.h"

#include "ui/kit/ResourcePicture.h"

#include "common/CartelleSistema.h"
#include "common/Contesto.h"
#include "common/Log.h"
#include "ui/controls/UiBtn.h"
#include "ui/controls/UiEdit.h"
#include "ui/kit/Image.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Text.h"
#include "ui/msg/MsgFrame.h"
#include "ui/system/ScegliCartella.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>

namespace {

constexpr int kLarghezza = 655;
constexpr int kAltezza = 382;

// Builds a label with hit testing off, so clicks on it reach whatever lies beneath.
TText* Testo(QWidget* parent, const QString& name, qreal punti, TAlphaColor colore) {
    auto* t = new TText(parent);
    t->SetName(name);
    t->SetFontSize(punti);
    t->SetFontColor(KitColor(colore));
    t->SetHitTest(false);
    return t;
}

// Builds a button with a 13-point bold caption and a hand cursor; the caller sets its geometry.
TuiBtn* Bottone(QWidget* parent, const QString& name, const QString& caption, TAlphaColor colore) {
    auto* b = new TuiBtn(parent);
    b->SetName(name);
    b->SetText(caption);
    b->SetColor(colore);
    b->setCursor(Qt::PointingHandCursor);
    QFont f = b->font();
    f.setPointSizeF(13);
    f.setBold(true);
    b->setFont(f);
    return b;
}

}  // namespace

TSelDirFrm::TSelDirFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SelDirFrm"));
    setWindowTitle(tr("directory setup"));
    // A fixed border with only the system menu: no resizing, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kLarghezza, kAltezza);
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, Qt::white);
    setPalette(sfondo);

    imgLogoInstall = new TImage(this);
    imgLogoInstall->SetName(QStringLiteral("imgLogoInstall"));
    // Each full-width row is kLarghezza - 40 = 615 px wide, which leaves a 20 px margin on both
    // sides.
    imgLogoInstall->setGeometry(20, 14, kLarghezza - 40, 86);
    imgLogoInstall->SetHitTest(false);

    txAppInstallazione = Testo(this, QStringLiteral("txAppInstallazione"), 18, 0xFF202227);
    txAppInstallazione->SetFontBold(true);
    txAppInstallazione->SetHorzAlign(taCenter);
    txAppInstallazione->setGeometry(20, 104, kLarghezza - 40, 36);

    txInstallazione = Testo(this, QStringLiteral("txInstallazione"), 14, 0xFF808080);
    txInstallazione->SetText(tr("Cartella di installazione"));
    txInstallazione->setGeometry(20, 150, kLarghezza - 40, 26);

    etDirectory = new TuiEdit(this);
    etDirectory->SetName(QStringLiteral("etDirectory"));
    QFont f = etDirectory->Edit()->font();
    f.setPointSizeF(14);
    etDirectory->Edit()->setFont(f);
    etDirectory->Edit()->setAccessibleName(tr("Cartella di installazione"));
    // Width 655 - 40 - 48 = 567, so the edit spans x 20 to 587 and leaves a 4 px gap before the 44
    // px browse button at x 655 - 20 - 44 = 591.
    etDirectory->setGeometry(20, 178, kLarghezza - 40 - 48, 44);

    btDirectory = Bottone(this, QStringLiteral("btDirectory"), QStringLiteral("..."), 0xFF8A8F98);
    btDirectory->setGeometry(kLarghezza - 20 - 44, 178, 44, 44);
    btDirectory->OnClick = [this](QObject*) { btDirectoryClick(); };
    btDirectory->setAccessibleName(tr("Sfoglia"));

    btAnnulla = Bottone(this, QStringLiteral("btAnnulla"), tr("Annulla"), 0xAAC30A0A);
    btAnnulla->SetRadius(15);
    // Annulla has no OnClick; it carries mrCancel as its modal result instead.
    btAnnulla->SetModalResult(mrCancel);
    // x = 655 - 20 - 300 - 16 = 319, so this button ends at 469, 16 px left of OK at 485.
    btAnnulla->setGeometry(kLarghezza - 20 - 2 * 150 - 16, 270, 150, 46);

    btOK = Bottone(this, QStringLiteral("btOK"), tr("OK"), 0xAA64B21B);
    btOK->SetRadius(15);
    // OK has no modal result of its own, so only btOKClick's checks can end the dialog with mrOk.
    btOK->setGeometry(kLarghezza - 20 - 150, 270, 150, 46);
    btOK->OnClick = [this](QObject*) { btOKClick(); };

    imgCompanyLogo = new TImage(this);
    imgCompanyLogo->SetName(QStringLiteral("imgCompanyLogo"));
    // y = 382 - 20 - 56 = 306, which sets the logo in the bottom-left corner with a 20 px margin.
    imgCompanyLogo->setGeometry(20, kAltezza - 20 - 56, 150, 56);
    imgCompanyLogo->SetHitTest(false);

    // The message overlay's area: hidden until a question opens, then on top
    // and taking the clicks that its panel does not.
    layClient = new TLayout(this);
    layClient->SetName(QStringLiteral("layClient"));
    // The overlay covers the whole client area and is made after the other controls, so it stacks
    // above them when shown.
    layClient->setGeometry(rect());
    layClient->SetHitTest(true);
    layClient->hide();

    MsgFrame1 = new TMsgFrame(this);
    // Only the message code and the result are passed on; the other arguments are dropped.
    MsgFrame1->OnMsgClose = [this](QObject*, const QString& code, TMsgEventResult result, TMsgType, const QString&,
                                   TuiListNode*, TRDSNode*) { MsgFrame1MsgClose(code, result); };
}

void TSelDirFrm::showEvent(QShowEvent* e) {
    // Runs on every show, so FormShow must give the same result when repeated.
    QDialog::showEvent(e);
    FormShow();
}

void TSelDirFrm::FormShow() {
    // The instance made at start is never shown: the logo is rendered when one is.
    if (imgCompanyLogo->Bitmap().isNull()) {
        QPixmap logo;
        // When loading fails the bitmap stays null, and the next show tries again.
        if (LoadResourcePicture(Contesto().AppStyle.RisorsaLogoMenu, logo)) imgCompanyLogo->SetBitmap(logo.toImage());
    }
    for (TuiBtn* b : {btDirectory, btOK, btAnnulla}) b->SetCorners(TCorners(crTopRight | crBottomLeft));
    // Subtracting the dialog's own rect centre from the parent window's centre gives the top-left
    // corner that centres the dialog. Without a parent, the position is left as it is.
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
}

void TSelDirFrm::btDirectoryClick() {
    // The picker starts from the current text, and the edit changes only when ScegliCartella
    // returns true, so a cancelled picker keeps the old path.
    QString cartella = etDirectory->Text();
    if (ScegliCartella(tr("Indica la cartella in cui installare\r\n") + txAppInstallazione->Text(), cartella))
        etDirectory->SetText(cartella);
}

void TSelDirFrm::btOKClick() {
    const QString cartella = etDirectory->Text().trimmed();
    // The trimmed path is written back so that a caller reading etDirectory after OK gets the
    // cleaned value.
    etDirectory->SetText(cartella);
    // Exact text: the desktop followed by a separator is another name and is accepted.
    if (cartella.isEmpty() || cartella == CartellaDesktop()) {
        // The dialog stays open and the picker is offered instead of an error message.
        btDirectoryClick();
        return;
    }
    // isDir is false both for a missing path and for a file; mkpath also creates any missing
    // parent folders.
    if (!QFileInfo(cartella).isDir() && !QDir().mkpath(cartella)) {
        MsgBox(tr("Impossibile creare la cartella %1").arg(cartella), 3);
        return;
    }
    // Only files directly in the folder count; sub-folders alone leave it empty.
    const QDir dir(cartella);
    if (!dir.isReadable()) {
        MsgBox(tr("Impossibile leggere la cartella %1").arg(cartella), 3);
        return;
    }
    // Hidden and system files count as content too, so a folder holding only such files still
    // triggers the question.
    if (dir.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty()) {
        done(mrOk);
        return;
    }
    // The question is shown over layClient and the method returns with the dialog open; the choice
    // comes back through MsgFrame1MsgClose under the code "CONFERMA".
    MsgFrame1->Msg(layClient, mtQuestion,
                   tr("La cartella non è vuota, saranno sovrascritti tutti i file.\r\n\r\nContinuare?"),
                   QStringLiteral("CONFERMA"));
}

void TSelDirFrm::MsgFrame1MsgClose(const QString& MsgCode, TMsgEventResult MsgResult) {
    // Any other answer leaves the dialog open, so the user can pick another folder.
    if (MsgCode == QLatin1String("CONFERMA") && MsgResult == meYes) done(mrOk);
}
