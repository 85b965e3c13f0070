/*
 * Declares TuiList. Settings that must reach the scroll box go through setters, which forward them
 * whenever a box is set, while the plain public fields are read by the list's own methods.
 * Templates are registered with NewNodeModel, or on first use by Add, and rows then copy them. The
 * flags FUpdating, FAdding, FClearing and FDestroying decide whether a change realigns now or is
 * left to the outermost caller. Three single-shot timers drive deferred taps, long taps and view
 * tracking.
 */
#pragma once
// TuiList: turns a scroll box into a list or grid of rows. Pages register
// template controls once, add one row per data object (a copy of the
// template), write texts into the row's copies of the template's named
// children, and react to taps by the name of the child that was tapped.
// The list lays rows out in columns, tracks which rows are in view (and can
// create and free row controls on demand), keeps a selection and routes taps.
#include "ui/kit/KitTypes.h"
#include "ui/list/UiListNode.h"
#include "ui/list/UiListTypes.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "ui/kit/ScrollBox.h"

class TuiList : public QObject {
    Q_OBJECT
public:
    // The owner becomes the QObject parent.
    explicit TuiList(QObject* owner = nullptr);
    ~TuiList() override;

    // ---- settings ----
    TScrollBox* Scroll() const { return FScroll; }
    // Switching boxes disconnects the old one, configures the new one, and wraps the controls
    // already placed in it as rows.
    void SetScroll(TScrollBox* scroll);
    TScrollDirections ScrollDirections() const { return FDirections; }
    void SetScrollDirections(TScrollDirections d);
    bool BouncesEffect() const { return FBounces; }
    void SetBouncesEffect(bool on);
    qreal GridSize = 0;
    qreal GridSizeChild = 0;
    qreal GridStart = 0;
    qreal ChildMargin = 0;
    bool NodeAutoSize = true;
    bool AutoNodeAlign = true;
    bool NodeAnimation = true;
    bool CompactColumns = true;
    bool TopDown = false;
    TAlphaColor SelectedColor = ListSelectedColorDefault;
    // Rows added while this is true get no control; their size is taken from the template.
    bool DynamicNodeCreation = false;
    qreal DynamicNodeVisibleTolerance = 200;
    QString FormatDateTime = QStringLiteral("dd/mm/yyyy");
    QString FormatCurrency = QStringLiteral(",0.00");
    QString FormatFloat = QStringLiteral(",0.000");
    QString FormatBoolean = QStringLiteral("SI,NO");

    // ---- events ----
    TuiListNodeTapEvent OnNodeTap;
    TuiListNodeTapEvent OnNodeDoubleTap;
    TuiListNodeTapEvent OnNodeLongTap;
    TuiListNodeTapEvent OnNodeSelect;
    TuiListNodeTapEvent OnNodeSelected;
    TuiListNodeTapEvent OnNodeUnselected;
    TuiListNodeChangeVisibleEvent OnNodeChangeVisible;
    TuiListNodeChangeVisibleEvent OnNodeCreation;
    TuiListNodeChangeVisibleEvent OnNodeDestroy;
    // Must set the template, and may set a parent row, for AddFromItemObj to add anything.
    TuiListItemObjNodeCreationEvent OnItemObjNodeCreation;

    // ---- state ----
    TuiListNode* Items(int index) const;
    int Count() const { return int(FNodes.size()); }
    const QList<TuiListNode*>& Nodes() const { return FNodes; }
    void* ItemObj = nullptr;
    qreal NodesHeight() const { return FNodesHeight; }
    TuiListNode* SelectedNode() const { return FSelectedNode; }
    TuiListNode* LastNodeAdd() const { return FLastNodeAdd; }
    TuiListNode* LastNodeTap() const { return FLastNodeTap; }
    // A QPointer, so this reads null once the tapped object is destroyed.
    QObject* LastObjTap() const { return FLastObjTap; }
    const QList<TuiListNodeModel>& Models() const { return FModels; }

    // ---- templates ----
    int NewNodeModel(QWidget* objModel, int columnsQty = 1, bool mainNodeBelow = false, qreal belowMainHeight = 0,
                     qreal childOffset = 0);
    // Returns -1 for a template that is not registered.
    int FindNodeModel(const QWidget* objModel) const;
    void ClearModels();

    // ---- rows ----
    TuiListNode* Add(QWidget* objModel, TuiListNode* beforeNode = nullptr);
    // Wraps an existing control as a row; a control that is already a row returns its row.
    TuiListNode* AddObj(QWidget* obj, TuiListNode* beforeNode = nullptr, QWidget* parentLay = nullptr, int colQty = 1);
    TuiListNode* AddStObj(const QString& stObj, TuiListNode* beforeNode = nullptr, QWidget* parentLay = nullptr,
                          int colQty = 1);
    // Builds a template from text, adds one copy and deletes the built tree.
    TuiListNode* AddStModel(const QString& stObj, TuiListNode* beforeNode = nullptr, int colQty = 1);
    TuiListNode* AddFromItemObj(void* itemObj);
    void ClearNodes();
    void ClearObj(QWidget* objModel);
    // BeginUpdate does not nest; EndUpdate aligns once with no animation.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdating; }
    void NodeAlign(qreal animSec = 0.4);

    TuiListNode* FindNode(const QWidget* obj) const;
    TuiListNode* FindNode(int itemID) const;
    TuiListNode* FindNode(const QPointF& windowPoint) const;
    TuiListNode* FindNode(const void* itemObj, TuiListNode* nodeRoot) const;
    TuiListNode* FindNodeObjModel(const QWidget* objModel) const;
    QWidget* FindNodeObj(TuiListNode* node, const QPointF& windowPoint) const;
    // Counts top-level rows only, so a child row gives -1.
    int FindIndex(const TuiListNode* node) const { return FNodes.indexOf(const_cast<TuiListNode*>(node)); }
    TuiListNode* GetNode(int index) const { return Items(index); }
    TuiListNode* TopNode() const { return FNodes.isEmpty() ? nullptr : FNodes.first(); }
    TuiListNode* LastNode() const { return FNodes.isEmpty() ? nullptr : FNodes.last(); }
    // Only reorders top-level rows, and both rows must be present.
    void MoveNode(TuiListNode* node, TuiListNode* beforeNode);

    void SelectNode(TuiListNode* node, TAlphaColor color = ListSelectedColorDefault, bool deselectAllOther = true,
                    bool makeNodeVisible = false, bool childSelect = false);
    void DeselectAll(TuiListNode* escludeNode = nullptr, TAlphaColor color = ListSelectedColorDefault);
    TuiListNode* FocusedNode() const;
    void InitFocusedRect(QWidget* rect);
    bool FocusedRect(TuiListNode* node);
    void KeyboardNavigate(int key, TAlphaColor color = ListSelectedColorDefault);
    void ScrollToLast();
    void UpdateVisibleInScroll();
    void InvertOn(TuiListNode* node);
    void InvertOff();
    // Takes a control subtree out of hit-testing; its hit-testable parts become tappable.
    void DeHitObj(QWidget* obj);

    // Window point of a press, for tests and callers that route their own input.
    QPointF ToWindow(const QWidget* w, const QPointF& local) const;

private:
    // Rows reach the private steps below, such as AddCopy and NodeFreed.
    friend class TuiListNode;

    // Steps shared by the list and its rows.
    TuiListNode* AddCopy(QWidget* objModel, TuiListNode* parent, TuiListNode* beforeNode);
    TuiListNode* InsertNode(QWidget* obj, TuiListNode* parent, TuiListNode* beforeNode, QWidget* parentLay, int colQty);
    void AttachControl(TuiListNode* node, QWidget* obj, QWidget* parentLay);
    QWidget* MakeCopy(const TuiListNodeModel& model);
    void RepointReferences(QWidget* copy);
    void NodeFreed(TuiListNode* node);
    void AlignAfterChange(qreal animSec = 0.4);
    bool NeedsViewTracking() const;
    void RequestViewTracking();

    // Layout.
    qreal PlaceRows(const QList<TuiListNode*>& rows, qreal start, qreal crossStart, qreal breadth, qreal animSec,
                    bool topLevel);
    qreal RowExtent(const TuiListNode* node) const;
    void MoveControl(QWidget* w, qreal x, qreal y, qreal animSec);
    void SetControlExtent(TuiListNode* node, qreal extent);
    void UpdateContentExtent();

    // Tap routing.
    void ScrollMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& point);
    void ScrollMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& point);
    void ScrollViewportMoved();
    void ScrollGesture(TInteractiveGesture gesture, const QPointF& point);
    void ScrollResized();
    void LongTapTimer();
    void DeferredTapTimer();
    void TapRoutine(const QPointF& windowPoint, bool deferred);
    void ActivateInput(QWidget* obj, quint64 generation);
    void RestoreActivatedInput();
    bool IsTappable(const QWidget* w) const;
    QWidget* DeepestTappable(QWidget* w, const QPointF& windowPoint) const;
    bool Contains(const QWidget* w, const QPointF& windowPoint) const;
    QPointF FromScroll(const QPointF& scrollPoint) const;

    // Selection and focus rectangle.
    void PaintNode(TuiListNode* node, TAlphaColor color);
    void RestoreNodeColor(TuiListNode* node);
    void MoveFocusRect(TuiListNode* node, qreal animSec);

    // A QPointer, so a destroyed box reads null.
    QPointer<TScrollBox> FScroll;
    TScrollDirections FDirections = sdVertical;
    bool FBounces = true;
    // Owns the top-level nodes, which are deleted by ClearNodes, ClearObj and the destructor.
    QList<TuiListNode*> FNodes;
    QList<TuiListNodeModel> FModels;
    // Reset to 0 by ClearNodes; AddFromItemObj places a new row's top here.
    qreal FNodesHeight = 0;
    TuiListNode* FSelectedNode = nullptr;
    TuiListNode* FLastNodeAdd = nullptr;
    TuiListNode* FLastNodeTap = nullptr;
    QPointer<QObject> FLastObjTap;
    bool FUpdating = false;
    // Set for the whole of AddCopy, so InsertNode does not align in the middle of an add.
    bool FAdding = false;
    // FClearing and FDestroying make NodeFreed skip unlinking and realigning.
    bool FClearing = false;
    bool FDestroying = false;
    bool FAligning = false;

    // FDeferredTap waits 160 ms, FLongTap 800 ms and FViewTimer 100 ms, each firing once per
    // start.
    QTimer FDeferredTap;
    QTimer FLongTap;
    QTimer FViewTimer;
    QElapsedTimer FTicks;
    // Set when the view needs rechecking; the view timer recomputes only while it is set.
    bool FViewDirty = false;
    bool FPressUsed = false;
    bool FPressing = false;
    QPointF FDownPoint;
    QPointF FDeferredPoint;
    TuiListNode* FDownNode = nullptr;
    QPointer<QWidget> FDownObj;
    qint64 FLastTapTime = -100000;
    qint64 FFirstTapTime = -100000;
    qint64 FLastDoubleTap = -100000;
    qint64 FLastLongTap = -100000;
    quint64 FTapGeneration = 0;
    QPointer<QWidget> FActivatedInput;
    QList<QPair<QPointer<QWidget>, bool>> FActivatedHitState;

    QPointer<QWidget> FFocusRect;
    TuiListNode* FFocusNode = nullptr;
    QPointer<QWidget> FInvertObj;
    TuiListNode* FInvertNode = nullptr;
};
