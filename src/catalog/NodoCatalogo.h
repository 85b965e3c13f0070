#pragma once
// What every catalogue class shares: the import walk that reads a catalogue
// text into an object (its own data at the top level, each element of its
// child array handed to a new child by the same walk one level down, see
// LetturaCatalogo.h) and the JSON writing that is its inverse. A class says which keys it knows, which
// arrays hold its children and how to make one.
#include <QList>
#include <QString>
#include <QtGlobal>

class TEasyJSON;
struct TJsonToken;

class TNodoCatalogo {
public:
    virtual ~TNodoCatalogo() = default;

    // Back to the defaults; children freed.
    virtual void Clear() = 0;

    // Reads StJson into the object; with ClearAll it is emptied first. A blank
    // text changes nothing (even with ClearAll); text that is not JSON ends the
    // walk silently, keeping the children whose objects closed before the fault.
    void ImportJson(const QString& StJson, bool ClearAll);

    // The set data in field order, then the children under the child key (none
    // when there are no children). With EJ the text is written into it and the
    // result is empty; without, the object's own text.
    QString GetJson(TEasyJSON* EJ = nullptr) const;

    // The children written under one key.
    struct TGruppoFigli {
        QString Chiave;
        QList<const TNodoCatalogo*> Figli;
    };

protected:
    // Sets the datum of Key when the token is of that datum's kind; anything else is ignored.
    virtual void ImpostaDato(const QString& Key, const TJsonToken& token) = 0;
    // A plain value inside the level-0 array opened under ChiaveLista; true
    // when the class keeps it (a list of words), false to let the walk pass it by.
    virtual bool LeggiInArray(const QString& ChiaveLista, const TJsonToken& token) {
        Q_UNUSED(ChiaveLista);
        Q_UNUSED(token);
        return false;
    }
    // A new empty child appended to the children of the array opened under
    // ChiaveLista; none when that array holds no children of this class.
    virtual TNodoCatalogo* NuovoFiglio(const QString& ChiaveLista) {
        Q_UNUSED(ChiaveLista);
        return nullptr;
    }
    // Writes the set data, in field order.
    virtual void ScriviDati(TEasyJSON& EJ) const = 0;
    // The children to write after the data, by child key.
    virtual QList<TGruppoFigli> Figli() const { return {}; }

private:
    friend class TLetturaCatalogo;
};
