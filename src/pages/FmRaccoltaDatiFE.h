#pragma once
// The e-invoicing page: a customer company's data for joining the maker's
// e-invoicing and digital-preservation service, checked field by field and
// posted as one signed record. Shown as an overlay of the main window.
#include "ui/frame/FrameView.h"
#include "ui/kit/KitTypes.h"
#include "ui/kit/Layout.h"
#include "ui/msg/MsgTypes.h"

#include <QStringList>

class QListWidget;
class TCampoDati;
class TMsgFrame;
class TRectangle;
class TScrollBox;
class TSwipeMenu;
class TText;
class TuiList;
class TwsCheck;
class TwsFrame;

class TfmRaccoltaDatiFE : public TLayout, public IFrameView {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmRaccoltaDatiFE(QWidget* parent = nullptr);
    ~TfmRaccoltaDatiFE() override;

    // ---- page interface ----
    void InitFrame(TSwipeMenu* swipeMenu, TwsFrame* wsFrame) override;
    void ActivateFrame() override;

    // ---- page state ----
    QString CodiceChiave;
    QString StTx;
    TSwipeMenu* SwipeMenu = nullptr;
    TwsFrame* wsFrame = nullptr;

    // ---- controls ----
    TRectangle* rSfondo = nullptr;
    TLayout* layTop = nullptr;
    TText* btChiudiTop = nullptr;
    TScrollBox* psLeft = nullptr;
    TRectangle* Splitter = nullptr;
    TScrollBox* psRight = nullptr;
    TuiList* uiList = nullptr;
    TuiList* uiList2 = nullptr;
    TLayout* layDati = nullptr;
    TLayout* layDati2 = nullptr;
    TLayout* layBottom = nullptr;
    TRectangle* btInvia = nullptr;
    TRectangle* btChiudi = nullptr;

    TCampoDati* eRagioneSociale = nullptr;
    TCampoDati* eIndirizzo = nullptr;
    TCampoDati* eCap = nullptr;
    TCampoDati* eCitta = nullptr;
    TCampoDati* eProv = nullptr;
    TCampoDati* eTelefono = nullptr;
    TCampoDati* eEmail = nullptr;
    TCampoDati* ePartitaIVA = nullptr;
    TCampoDati* eCodiceFiscale = nullptr;
    TCampoDati* ePec = nullptr;
    TCampoDati* eCognomeLR = nullptr;
    TCampoDati* ENomeLR = nullptr;
    TCampoDati* ECodFiscLR = nullptr;
    TCampoDati* eTelefonoLR = nullptr;
    TCampoDati* eEmailLR = nullptr;
    TCampoDati* eRegimeFiscale = nullptr;
    TCampoDati* eUfficioRea = nullptr;
    TCampoDati* eNumeroRea = nullptr;
    TCampoDati* eCapitaleSociale = nullptr;
    TwsCheck* ckSocioUnico = nullptr;
    TwsCheck* ckLiquidazione = nullptr;
    TwsCheck* ckCicloAttivo = nullptr;
    TCampoDati* cbCicloAttivo = nullptr;
    TwsCheck* ckCicloPassivo = nullptr;
    TCampoDati* cbCicloPassivo = nullptr;
    TCampoDati* eEmailRiv = nullptr;
    TwsCheck* ckCicloAttivoPA = nullptr;
    TCampoDati* cbCicloAttivoPA = nullptr;

    QListWidget* PopupRF = nullptr;
    TMsgFrame* MsgFrame1 = nullptr;
    static const QStringList& ListaRF();

    // ---- behaviour ----
    // Both groups in one column below 800 wide, side by side from 800 on.
    void Disponi();
    void ApriPopupRF();
    void ScegliRF(int riga);
    void eCapitaleSocialeExit();
    void btInviaClick();
    // "CLOSE" to the host, after the tap feedback on the pressed control;
    // typed data not yet sent are given up only on the user's answer.
    void Chiudi(QWidget* premuto);
    // Something typed, chosen or ticked on the page.
    bool isDatiInseriti() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Construction (FmRaccoltaDatiFEForm.cpp).
    void CreaControlli();
    void CreaBarre();
    void CreaGruppoAzienda();
    void CreaGruppoServizi();
    void CreaPopupRF();

    bool VerificaCiclo(TwsCheck* ck, TCampoDati* cb);
    void InviaChiusura();
    void MsgFrame1MsgClose(const QString& MsgCode, TMsgEventResult MsgResult);
    TAlphaColor ColoreAccento() const;
    int FColonne = 0;  // 1 or 2 once laid out
};
