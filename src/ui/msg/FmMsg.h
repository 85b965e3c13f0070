#pragma once
// TfmMsg: one message panel. It covers a control with a blurred picture of
// that control, a tint, and a card with icon, title, text and buttons.
#include "ui/kit/Control.h"
#include "ui/msg/MsgTypes.h"

#include <QPointer>
#include <QTimer>

class TImage;
class TLayout;
class TRectangle;
class TScrollBox;
class TText;

class TfmMsg : public TControl {
    Q_OBJECT
public:
    explicit TfmMsg(QWidget* mainRect);

    QString Msg;
    TMsgType MsgType = mtInformation;
    bool CancelBtn = false;
    QString MsgCode;
    TuiListNode* Node = nullptr;
    TRDSNode* RDSNode = nullptr;
    QString Title;
    TAlphaColor ButtonColor = 0xFF0D2436;
    // Tells the owning message frame that the panel has its answer.
    std::function<void(TfmMsg*)> OnResult;

    TRectangle* BOk = nullptr;
    TRectangle* BAnnulla = nullptr;
    TRectangle* BAnnullaYesNo = nullptr;
    QPointer<QWidget> MainCmp;
    TMsgEventResult EventResult = meOk;

    // Builds title, icon, buttons and text from the properties.
    void Start();
    // Takes the picture of the covered control again and fits the card.
    void ResizeFrame();
    // The answer of a button (Enter and Esc act as one).
    void Premi(TRectangle* button);

    TRectangle* Card() const { return RectSfondo; }
    TRectangle* Tint() const { return rBack; }
    TImage* Picture() const { return imgBack; }
    TText* TitleText() const { return LabApp; }
    TText* MessageText() const { return MMsg; }
    // The icon's picture name for a message type.
    static QString NomeIcona(TMsgType type);
    // Card scale that keeps it within 90 % of the covered control.
    qreal Scala() const { return FScala; }
    void CentraCard();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TRectangle* AggiungiBottone(const QString& name, const QString& caption, bool filled);
    void Disponi();
    QString TitoloVisualizzato() const;

    TImage* imgBack = nullptr;
    TRectangle* rBack = nullptr;
    TRectangle* RectSfondo = nullptr;
    TImage* imgAlto = nullptr;
    TImage* imgCentro = nullptr;
    TImage* imgBasso = nullptr;
    TImage* imgLogoTenue = nullptr;
    TImage* ImgLogo = nullptr;
    TText* LabApp = nullptr;
    TScrollBox* psMsg = nullptr;
    TText* MMsg = nullptr;
    TLayout* RectB = nullptr;
    QList<TRectangle*> FBottoni;
    qreal FScala = 1;
    QTimer FRipresa;
};
