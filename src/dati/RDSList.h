#pragma once
// An in-memory table of typed records: named, typed columns and a list of
// nodes holding one value per column, read from and written to a
// pipe-separated text form.
#include "dati/RDSColumn.h"
#include "dati/RDSNode.h"

#include <QList>
#include <QString>

class IRDSBinding;

class TRDSList {
public:
    TRDSList() = default;
    TRDSList(const TRDSList&) = delete;
    TRDSList& operator=(const TRDSList&) = delete;
    ~TRDSList();

    // Columns. AddColumn gives null when the normalised name is empty.
    TRDSColumn* AddColumn(TRDSType Tipo, const QString& RDSName, bool Available = true, bool Visible = true,
                          float HeWidth = 100, const QString& VFormat = {}, QObject* MainValue = nullptr,
                          const QString& Caption = {});
    void AddColumns(const QString& RDSStruct);
    // -1 when not found: then, with ShowError and ShowFieldError, "Field not
    // found: " is shown, and with AddColumnType not rdsNull the column is added.
    int GetColIndex(const QString& RDSName, bool ShowFieldError = false, TRDSType AddColumnType = rdsNull);
    // Without regard to case; "EX" + a column's name finds that column too.
    TRDSColumn* FindColumn(const QString& RDSName) const;
    int ColumnCount() const { return FColumns.size(); }
    TRDSColumn* Column(int index) const;
    const QList<TRDSColumn*>& Columns() const { return FColumns; }

    // Nodes.
    TRDSNode* Add(const QString& RDSData = {}, QObject* OtherMainNode = nullptr, TRDSNode* BeforeNode = nullptr);
    int GetCount() const { return FNodes.size(); }
    const QList<TRDSNode*>& Nodes() const { return FNodes; }
    TRDSNode* GetNode(int index) const;
    int FindIndex(const TRDSNode* node) const;
    void ClearNodes();
    void ClearColumns();
    // The first top-level node from StartNode on (itself included) whose value
    // in column Colonna equals Valore.
    TRDSNode* FindNode(const QVariant& Valore, int Colonna, bool OnlyVisible = false,
                       const TRDSNode* Escludi = nullptr, const TRDSNode* StartNode = nullptr) const;

    // Text form.
    QString GetRDSStruct() const;
    void LoadList(const QString& FileName, bool ClearAll = true);
    // From the program's text resource ":/TXT/<ResName>".
    void LoadListFromResource(const QString& ResName, bool ClearAll = true);
    void SaveList(const QString& FileName) const;

    // Cursor over the top-level nodes. Eof, not EOF: that name is a C macro.
    void First() { QueryIndex = 0; }
    void Next() { ++QueryIndex; }
    void Prior() { --QueryIndex; }
    bool Eof() const { return QueryIndex >= GetCount(); }

    template <typename K> QString sCampo(const K& k) { return Cursore() ? Cursore()->GetsValore(Colonna(k)) : QString(); }
    template <typename K> int iCampo(const K& k) { return Cursore() ? Cursore()->GetiValore(Colonna(k)) : 0; }
    template <typename K> double fCampo(const K& k) { return Cursore() ? Cursore()->GetfValore(Colonna(k)) : 0; }
    template <typename K> QDateTime dCampo(const K& k) { return Cursore() ? Cursore()->GetdValore(Colonna(k)) : QDateTime(); }
    template <typename K> double cCampo(const K& k) { return Cursore() ? Cursore()->GetcValore(Colonna(k)) : 0; }
    template <typename K> bool bCampo(const K& k) { return Cursore() ? Cursore()->GetbValore(Colonna(k)) : false; }
    template <typename K> QVariant vCampo(const K& k) { return Cursore() ? Cursore()->GetValore(Colonna(k)) : QVariant(); }

    // The visual binding, or none; not owned.
    void SetBinding(IRDSBinding* binding) { FBinding = binding; }
    IRDSBinding* Binding() const { return FBinding; }

    QString RDSStructName;
    QString RDSStructData;
    // When set, the structure that data lines are read against.
    QString RDS;
    int QueryIndex = 0;
    bool ShowError = true;
    bool FixedColumns = false;

private:
    friend class TRDSNode;

    TRDSNode* NuovoNodo(TRDSNode* parent, const QString& RDSData, QObject* OtherMainNode, TRDSNode* BeforeNode);
    void CaricaRighe(const QStringList& righe, bool ClearAll);
    TRDSNode* Cursore() const { return GetNode(QueryIndex); }
    int Colonna(int index) { return index; }
    int Colonna(const QString& nome) { return GetColIndex(nome, true); }
    int Colonna(const char* nome) { return Colonna(QString::fromUtf8(nome)); }

    QList<TRDSColumn*> FColumns;
    QList<TRDSNode*> FNodes;
    IRDSBinding* FBinding = nullptr;
    bool FClearing = false;
};
