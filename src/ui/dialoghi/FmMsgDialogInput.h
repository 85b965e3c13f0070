#pragma once
// The input dialog, an overlay page that asks for one or two texts. Its mode
// comes from the host's first integer parameter: 1 asks for the access
// password at start (a wrong one ends the program), 2 sets or removes it,
// 4 asks for the name of an application to download.
#include "ui/frame/FrameView.h"
#include "ui/kit/Layout.h"

class QLineEdit;
class TImage;
class TRectangle;
class TText;

class TfmMsgDialogInput : public TLayout, public IFrameView {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmMsgDialogInput(QWidget* parent = nullptr);

    void InitFrame(TSwipeMenu* swipeMenu, TwsFrame* wsFrame) override;
    void ActivateFrame() override;
    bool BackRequest() override;

    enum TModo { mdPasswordAccesso = 1, mdImpostaPassword = 2, mdNomeApplicativo = 4 };
    int TipoMessaggio = 0;
    TSwipeMenu* SwipeMenu = nullptr;
    TwsFrame* wsFrame = nullptr;

    TRectangle* rShadow = nullptr;
    TLayout* uiLayFrame = nullptr;
    TRectangle* rSfondo = nullptr;
    TText* txTitolo = nullptr;
    TText* txTitoloInput1 = nullptr;
    TRectangle* rEdit1 = nullptr;
    QLineEdit* etEdit1 = nullptr;
    TImage* btShowPassword = nullptr;
    TText* txTitoloInput2 = nullptr;
    TRectangle* rEdit2 = nullptr;
    QLineEdit* etEdit2 = nullptr;
    TImage* btShowPassword2 = nullptr;
    TText* txMsgErrore = nullptr;
    TRectangle* btOK = nullptr;
    TRectangle* btChiudi = nullptr;

    void btOKClick();
    void btChiudiClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void CreaControlli();
    void Disponi();
    void Accetta(const QString& testo);
    void Chiudi(const QString& eventType, const QString& eventCode = {}, const QString& stData = {});
    void etEdit1Change();
    // Alt+F8 in a password field: its text shown, or hidden again.
    void MostraNascondi(QLineEdit* campo);
};
