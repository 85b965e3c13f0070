#pragma once
// TRDSScroll: a grid over an in-memory record list. Each record is a row of
// a bound list (a copy of the row template, made from the columns unless the
// page gives one), a header shows the columns' captions, and the list's taps
// come back as taps on a record and a column. The grid can be written to a
// ";"-separated text file and read back.
#include "dati/RDSBinding.h"
#include "dati/RDSList.h"
#include "ui/kit/Rectangle.h"
#include "ui/list/UiListTypes.h"

#include <QFont>
#include <QHash>

class TLayout;
class TScrollBox;
class TuiList;

enum TRDSFileType { ftCSV };

using TRDSNodeTapEvent = std::function<void(QObject* sender, TRDSNode* node, TRDSColumn* column, const QPointF& location)>;
using TRDSNodeChangeVisibleEvent = std::function<void(QObject* sender, TRDSNode* node, bool visible)>;

class TRDSScroll : public TRectangle, public IRDSBinding {
    Q_OBJECT
    Q_PROPERTY(QString Columns READ Columns WRITE SetColumns)
public:
    Q_INVOKABLE explicit TRDSScroll(QWidget* parent = nullptr);
    ~TRDSScroll() override;

    TRDSList& RDSList() { return FList; }

    // Column specification, entries separated by "|": an optional type letter
    // and ":", the name, an optional "[Caption]", an optional "{*width*}",
    // and "<HIDE>" (column kept out of sight) or "<UHIDE>" (shown without a
    // header caption). "<*PIPE*>" stands for a "|" inside a caption.
    QString Columns() const { return FColumnsSpec; }
    void SetColumns(const QString& spec);
    // Header and row template follow every change of the columns.
    bool AutoColumns = true;
    bool AutoHeader() const { return FAutoHeader; }
    void SetAutoHeader(bool on);
    // Templates the page lays out; none = made from the columns.
    QWidget* ExampleHeader = nullptr;
    QWidget* ExampleNode = nullptr;
    QWidget* ExampleChildNode = nullptr;
    TAlphaColor HeaderColor = 0xFF57666D;
    QFont HeaderFont;
    QColor HeaderFontColor = Qt::white;
    qreal HeaderHeight = 34;
    TAlphaColor RowColor = 0xFFFFFFFF;
    TAlphaColor RowAltColor = 0xFFF6F7F9;
    QFont RowFont;
    QColor RowFontColor = QColor(0x20, 0x22, 0x27);
    qreal RowHeight = 30;
    // The header is not shown.
    bool TopHide() const { return FTopHide; }
    void SetTopHide(bool on);
    TScrollDirections ScrollDirections() const;
    void SetScrollDirections(TScrollDirections d);
    bool BouncesEffect() const;
    void SetBouncesEffect(bool on);
    bool MainNodeBelow = false;
    qreal BelowMainHeight = 0;
    qreal GridSize() const;
    void SetGridSize(qreal g);
    bool NodeAutoSize() const;
    void SetNodeAutoSize(bool on);
    bool AutoNodeAlign() const;
    void SetAutoNodeAlign(bool on);

    TRDSNodeTapEvent OnNodeTap;
    TRDSNodeTapEvent OnNodeDoubleTap;
    TRDSNodeTapEvent OnNodeLongTap;
    TRDSNodeTapEvent OnNodeSelect;
    TRDSNodeChangeVisibleEvent OnNodeChangeVisible;

    // Records.
    TRDSNode* Add(const QString& RDSData = {});
    TRDSNode* Insert(TRDSNode* BeforeNode, const QString& RDSData = {});
    TRDSColumn* AddColumn(TRDSType type, const QString& name, const QString& caption = {}, float width = 100,
                          bool visible = true);
    void ClearNodes();
    void BeginUpdate();
    void EndUpdate();
    int Count() const { return FList.GetCount(); }

    // Typed cell access.
    template <typename K> QString GetsValore(TRDSNode* n, const K& k) const { return n ? n->GetsValore(k) : QString(); }
    template <typename K> void SetsValore(TRDSNode* n, const K& k, const QString& v) { if (n) n->SetsValore(k, v); }
    template <typename K> int GetiValore(TRDSNode* n, const K& k) const { return n ? n->GetiValore(k) : 0; }
    template <typename K> void SetiValore(TRDSNode* n, const K& k, qint32 v) { if (n) n->SetiValore(k, v); }
    template <typename K> qint64 GetlValore(TRDSNode* n, const K& k) const { return n ? n->GetlValore(k) : 0; }
    template <typename K> void SetlValore(TRDSNode* n, const K& k, qint64 v) { if (n) n->SetlValore(k, v); }
    template <typename K> double GetcValore(TRDSNode* n, const K& k) const { return n ? n->GetcValore(k) : 0; }
    template <typename K> void SetcValore(TRDSNode* n, const K& k, double v) { if (n) n->SetcValore(k, v); }
    template <typename K> double GetfValore(TRDSNode* n, const K& k) const { return n ? n->GetfValore(k) : 0; }
    template <typename K> void SetfValore(TRDSNode* n, const K& k, double v) { if (n) n->SetfValore(k, v); }
    template <typename K> QDateTime GetdValore(TRDSNode* n, const K& k) const { return n ? n->GetdValore(k) : QDateTime(); }
    template <typename K> void SetdValore(TRDSNode* n, const K& k, const QDateTime& v) { if (n) n->SetdValore(k, v); }
    template <typename K> bool GetbValore(TRDSNode* n, const K& k) const { return n && n->GetbValore(k); }
    template <typename K> void SetbValore(TRDSNode* n, const K& k, bool v) { if (n) n->SetbValore(k, v); }

    // Layout and selection.
    void BuildHeader();
    // Column widths: the last shown column takes the room left.
    void RealignColumns();
    void NodeAlign(qreal animSec = 0.4);
    void SelectNode(TRDSNode* node, bool makeVisible = true);
    TRDSNode* FocusedNode() const;
    TRDSNode* TopNode() const { return FList.GetNode(0); }
    TRDSNode* LastNode() const { return FList.GetNode(FList.GetCount() - 1); }
    void KeyboardNavigate(int key);
    // The row control of a record (none when it has none).
    QWidget* RowControl(TRDSNode* node) const;
    TuiList* Rows() const { return FRows; }
    QWidget* Header() const;

    // ";"-separated text: a line of captions, then one line per record (child
    // records after their parent); fields holding ";", quotes or line breaks
    // are quoted. False when the file cannot be written or read.
    bool SaveToFile(const QString& fileName, TRDSFileType type = ftCSV) const;
    // Records from such a file, columns matched by caption or name (unknown
    // ones become text columns).
    bool LoadFromFile(const QString& fileName, TRDSFileType type = ftCSV, bool clearNodes = true);

    // IRDSBinding.
    void NodeCreated(TRDSNode* node, QObject* otherMainNode) override;
    void NodeDestroyed(TRDSNode* node) override;
    void ValueChanged(TRDSNode* node, int column) override;
    void ColumnsChanged() override;
    void ListDestroyed() override {}

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QList<TRDSColumn*> ShownColumns() const;
    void BuildRowTemplates();
    QWidget* MakeRowTemplate(const QString& name, bool child);
    void RefreshRow(TRDSNode* node);
    void RefreshCell(TRDSNode* node, TRDSColumn* column);
    TRDSNode* NodeOf(TuiListNode* row) const;
    void Relay(const TRDSNodeTapEvent& handler, TuiListNode* row, const QString& objName, const QPointF& location);

    TRDSList FList;
    QString FColumnsSpec;
    bool FAutoHeader = true;
    bool FTopHide = false;
    bool FClearing = false;
    TLayout* FHeaderHost = nullptr;
    QWidget* FHeader = nullptr;
    TScrollBox* FBox = nullptr;
    TuiList* FRows = nullptr;
    QWidget* FTemplates = nullptr;
    QWidget* FRowModel = nullptr;
    QWidget* FChildModel = nullptr;
    QHash<TRDSNode*, TuiListNode*> FRowOf;
};
