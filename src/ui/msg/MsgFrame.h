#pragma once
// TMsgFrame: questions, warnings, information and errors shown inside a
// window. A call puts a panel over a control and returns at once; the answer
// arrives later through OnMsgClose with the message's code. A message with a
// code is not opened twice.
#include "ui/kit/KitTypes.h"
#include "ui/msg/MsgTypes.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class TfmMsg;

class TMsgFrame : public QObject {
    Q_OBJECT
public:
    explicit TMsgFrame(QObject* owner = nullptr);
    ~TMsgFrame() override;

    TAlphaColor Color = 0xFF0D2436;
    QString Title;
    bool BlurEffect = true;
    bool AllEffect = true;
    TMsgEvent OnMsgClose;

    // Opens a panel over `mainRect`; false when there is none or a panel with
    // the same non-empty code is open.
    bool Msg(QWidget* mainRect, TMsgType msgType, const QString& msg, const QString& msgCode = {},
             TuiListNode* node = nullptr, TRDSNode* rdsNode = nullptr);

    const QList<QPointer<TfmMsg>>& FrmList() const { return FFrmList; }

private:
    void MsgResult(TfmMsg* panel);
    void Anima(TfmMsg* panel);

    QList<QPointer<TfmMsg>> FFrmList;
    QPointer<QWidget> FMakeMainRectInvisible;
};
