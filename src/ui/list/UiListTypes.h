#pragma once
// Types shared by the bound list and its rows.
#include <QByteArray>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class TuiList;
class TuiListNode;

enum TuiListNodeType { ntNone, ntObj, ntRDS };

// One registered template.
struct TuiListNodeModel {
    QString ModelName;
    QPointer<QWidget> ObjModel;
    QByteArray CmpStream;
    int ColQty = 1;
    bool MainNodeBelow = false;
    qreal BelowMainHeight = 0;
    qreal ChildOffset = 0;
};

// Tap, double tap, long tap, select (mouse down), selected and unselected.
using TuiListNodeTapEvent = std::function<void(QObject* sender, TuiListNode* node, const QString& objName,
                                               QObject* obj, const QPointF& location)>;
// Change of view, creation and destruction of a dynamic row's control.
using TuiListNodeChangeVisibleEvent = std::function<void(QObject* sender, TuiListNode* node, bool visible)>;
// Hands back the template (and optionally the parent row) for a data object.
using TuiListItemObjNodeCreationEvent =
    std::function<void(QObject* sender, void* itemObj, QWidget*& objModel, TuiListNode*& parentNode)>;

// The colour that stands for the list's own SelectedColor.
constexpr quint32 ListSelectedColorDefault = 0xFFFFA500;
