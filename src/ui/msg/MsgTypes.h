#pragma once
// Kinds of message, answers, and the answer event of the message overlay.
#include <QString>
#include <functional>

class QObject;
class TuiListNode;
class TRDSNode;

enum TMsgType { mtQuestion, mtWarning, mtInformation, mtError };
// meRetry is never given.
enum TMsgEventResult { meOk, meCancel, meYes, meNo, meRetry };

// Raised once per answered message with the code, type, text and rows of the call.
using TMsgEvent = std::function<void(QObject* sender, const QString& msgCode, TMsgEventResult msgResult,
                                     TMsgType msgType, const QString& msg, TuiListNode* node, TRDSNode* rdsNode)>;
