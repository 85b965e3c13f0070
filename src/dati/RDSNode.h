#pragma once
#include "dati/RDSType.h"

#include <QDateTime>
#include <QList>
#include <QVariant>

class QObject;
class TRDSColumn;
class TRDSList;

// One record of a record list: a value per column and, optionally, children.
class TRDSNode {
public:
    TRDSNode(const TRDSNode&) = delete;
    TRDSNode& operator=(const TRDSNode&) = delete;
    // Frees the values, the control copy and the children, and leaves the
    // list's top-level nodes.
    ~TRDSNode();

    // A new child: level + 1, values from the data line when given.
    TRDSNode* Add(const QString& RDSData = {}, QObject* OtherMainNode = nullptr);

    // A column by index or by name; a missing column reads null and is not written.
    QVariant GetValore(int index) const;
    QVariant GetValore(const QString& RDSName) const;
    void SetValore(int index, const QVariant& value);
    void SetValore(const QString& RDSName, const QVariant& value);

    template <typename K> QString GetsValore(const K& k) const { return TestoColonna(Indice(k)); }
    template <typename K> int GetiValore(const K& k) const;
    template <typename K> qint64 GetlValore(const K& k) const;
    template <typename K> double GetfValore(const K& k) const;
    template <typename K> QDateTime GetdValore(const K& k) const;
    template <typename K> double GetcValore(const K& k) const;
    template <typename K> bool GetbValore(const K& k) const;
    template <typename K> void SetsValore(const K& k, const QString& v) { SetValore(Indice(k), v); }
    template <typename K> void SetiValore(const K& k, qint32 v) { SetValore(Indice(k), v); }
    template <typename K> void SetlValore(const K& k, qint64 v) { SetValore(Indice(k), v); }
    template <typename K> void SetfValore(const K& k, double v) { SetValore(Indice(k), v); }
    template <typename K> void SetdValore(const K& k, const QDateTime& v) { SetValore(Indice(k), v); }
    template <typename K> void SetcValore(const K& k, double v);
    template <typename K> void SetbValore(const K& k, bool v) { SetValore(Indice(k), v); }

    // The node's data line: every column's display text percent-encoded, each followed by "|".
    QString GetRDSData() const;
    // Values from a data line read against the structure text rds.
    void RapidRDSInit(const QString& rds, const QString& Data);

    int GetChildCount() const { return ChildNodeList.size(); }
    TRDSNode* GetNode(int index) const;
    TRDSNode* NextNode() const;
    TRDSNode* PrevNode() const;
    int GetIndexNode() const;
    int GetColumnIndex(const QString& RDSName) const;

    TRDSNode* Parent() const { return FParent; }
    int Level() const { return FLevel; }
    TRDSList* MainList() const { return FMainList; }
    const QList<QVariant>& Values() const { return FValues; }
    const QList<TRDSNode*>& Children() const { return ChildNodeList; }

    bool Visible = true;
    bool Expanded = true;
    bool Hidden = false;
    bool Enabled = true;
    bool Selected = false;
    bool NewLine = false;

    // Free slots for the caller.
    QObject* ItemObj = nullptr;
    int ItemGroupID = 0;
    int ItemID = 0;
    bool ItemBool = false;
    double ItemCurr = 0;
    double ItemFloat = 0;
    QString ItemCode;

    // Visual binding: the node's copy of the template and, per column, the
    // control inside it that shows the column (null when none).
    QObject* MainObj = nullptr;
    QList<QObject*> ValuesObj;

private:
    friend class TRDSList;
    TRDSNode(TRDSList* list, TRDSNode* parent);

    int Indice(int index) const { return index; }
    int Indice(const QString& nome) const;
    int Indice(const char* nome) const { return Indice(QString::fromUtf8(nome)); }
    QString TestoColonna(int index) const;

    TRDSList* FMainList;
    TRDSNode* FParent;
    int FLevel;
    QList<QVariant> FValues;
    QList<TRDSNode*> ChildNodeList;
};

#include "dati/RDSValue.h"

template <typename K> int TRDSNode::GetiValore(const K& k) const { return IntValoreRDS(GetValore(Indice(k))); }
template <typename K> qint64 TRDSNode::GetlValore(const K& k) const { return LongValoreRDS(GetValore(Indice(k))); }
template <typename K> double TRDSNode::GetfValore(const K& k) const { return NumeroValoreRDS(GetValore(Indice(k))); }
template <typename K> QDateTime TRDSNode::GetdValore(const K& k) const { return DataValoreRDS(GetValore(Indice(k))); }
template <typename K> double TRDSNode::GetcValore(const K& k) const { return NumeroValoreRDS(GetValore(Indice(k))); }
template <typename K> bool TRDSNode::GetbValore(const K& k) const { return BoolValoreRDS(GetValore(Indice(k))); }
template <typename K> void TRDSNode::SetcValore(const K& k, double v) { SetValore(Indice(k), ArrotondaValuta(v)); }
