#pragma once
// TuiListNode: one row of a bound list. It wraps a control (ntObj, not owned)
// or holds a copy of a template (ntRDS, owned), carries data slots for the
// page, child rows, and the place the last layout gave it.
#include "ui/kit/KitTypes.h"
#include "ui/list/UiListTypes.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QVariant>

class TuiListNode : public QObject {
    Q_OBJECT
public:
    ~TuiListNode() override;

    TuiList* MainList() const { return FList; }
    TuiListNode* ParentNode() const { return FParent; }
    int ChildCount() const { return int(FChilds.size()); }
    TuiListNode* ItemsChild(int index) const;
    const QList<TuiListNode*>& Childs() const { return FChilds; }
    int Level() const { return FLevel; }
    TuiListNodeType NodeType() const { return FNodeType; }
    QWidget* MainObj() const { return FMainObj; }
    QWidget* ObjModel() const { return FObjModel; }

    QString ModelName;
    int ColQty = 1;
    bool MainNodeBelow = false;
    qreal BelowMainHeight = 0;
    qreal ChildOffset = 0;
    qreal OriginalWidth = 0;
    qreal OriginalHeight = 0;
    qreal NodeGridSize = -1;
    bool Outside = false;
    bool NewLine = false;
    bool Selected = false;
    qreal TopMargin = 0;
    qreal LeftMargin = 0;
    QString ObjNamePrefix;
    QWidget* LastFindObj = nullptr;

    // Data slots for the page.
    void* ItemObj = nullptr;
    int ItemID = 0;
    int ItemGroupID = 0;
    QString ItemCode;
    double ItemFloat = 0;
    double ItemCurr = 0;
    bool ItemBool = false;
    void AddItemObj(void* obj) { FItemObjs << obj; }
    void DelItemObjIndex(int index);
    void ClearItemObj() { FItemObjs.clear(); }
    const QList<void*>& ItemObjs() const { return FItemObjs; }

    bool Visible() const;
    void SetVisible(bool on);
    bool Hidden() const { return FHidden; }
    void SetHidden(bool on);
    bool Expanded() const { return FExpanded; }
    bool InvertColor() const { return FInvertColor; }
    void SetInvertColor(bool on);
    bool IsDynamic() const { return FDynamic; }
    // The place the last layout gave the row (kept while a dynamic row has no control).
    QRectF LayoutRect() const { return FLayout; }
    bool IsVisibleInScroll() const { return FInView; }
    bool IsFullVisibleInScroll() const;
    TuiListNode* LastNodeAdd() const { return FLastNodeAdd; }

    // Fill of the row's control (rectangle, layout background); 0 without one.
    TAlphaColor Color() const;
    void SetColor(TAlphaColor c);
    // The row control's height (or the height it is animating to); 0 without a control.
    qreal Height() const;

    // Child rows.
    TuiListNode* Add(QWidget* objModel, TuiListNode* beforeNode = nullptr);
    TuiListNode* AddObj(QWidget* obj, TuiListNode* beforeNode = nullptr, QWidget* parentLay = nullptr);
    void MoveNode(TuiListNode* node, TuiListNode* beforeNode);

    // The row's copy of a template child, by name or by the template child itself.
    QWidget* FindObj(const QString& objName, QWidget* forceMain = nullptr);
    QWidget* FindObj(const QWidget* obj, QWidget* forceMain = nullptr);
    bool ObjExists(const QString& objName, QWidget* forceMain = nullptr) { return FindObj(objName, forceMain); }
    bool ObjExists(const QWidget* obj, QWidget* forceMain = nullptr) { return FindObj(obj, forceMain); }

    // Text of a child control.
    QString GetsValoreName(const QString& objName);
    void SetsValoreName(const QString& objName, const QString& value);
    QString GetsValore(const QWidget* obj);
    void SetsValore(const QWidget* obj, const QString& value);
    QVariant GetValore(const QString& objName);
    void SetValore(const QString& objName, const QVariant& value);

    void Collapse(bool recurse = false);
    void Expand(bool recurse = false);

    TuiListNode* NextNode() const;
    TuiListNode* PrevNode() const;
    TuiListNode* NextNodeSibling() const;
    TuiListNode* PrevNodeSibling() const;
    TuiListNode* TopNode() const { return FChilds.isEmpty() ? nullptr : FChilds.first(); }
    TuiListNode* LastNode() const { return FChilds.isEmpty() ? nullptr : FChilds.last(); }
    TuiListNode* GetNode(int index) const { return ItemsChild(index); }

    void SetNodeSelected(TAlphaColor color = ListSelectedColorDefault);
    bool SetFocusedRect();
    void MakeVisibleInScroll();
    bool CheckIsVisibleInScroll(qreal tolerance) const;

private:
    friend class TuiList;
    TuiListNode(TuiList* list, TuiListNode* parent);

    // The rows beside this one (its parent's, or the list's top level).
    QList<TuiListNode*>& Siblings() const;
    void SetMainObj(QWidget* obj) { FMainObj = obj; }
    void FreeControl();
    void SetExpandedState(bool expanded, bool recurse);
    bool FoldedAway() const;
    void ApplyFold();

    TuiList* FList = nullptr;
    TuiListNode* FParent = nullptr;
    QList<TuiListNode*> FChilds;
    int FLevel = 0;
    TuiListNodeType FNodeType = ntNone;
    QPointer<QWidget> FMainObj;
    QPointer<QWidget> FObjModel;
    QList<void*> FItemObjs;
    bool FVisible = true;
    bool FHidden = false;
    bool FExpanded = true;
    bool FInvertColor = false;
    bool FHadChildren = false;
    bool FDynamic = false;
    bool FInView = false;
    bool FInViewTol = false;
    QRectF FLayout;
    TuiListNode* FLastNodeAdd = nullptr;
};
