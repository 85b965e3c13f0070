#pragma once
// The bookkeeping every catalogue owner does for its children: a list it
// owns, a dictionary from key text to child, and the child last added,
// inserted or found.
#include "catalog/NodoCatalogo.h"

#include <QHash>
#include <QList>
#include <QString>

namespace catalogo {

// Puts Nuovo before or after Trova; at the end when Trova is not in the list.
template <class T>
void Inserisci(QList<T*>& lista, T* nuovo, const T* trova, bool prima) {
    // No place given: appended without a scan, so a whole catalogue loads in linear time.
    const qsizetype i = trova ? lista.indexOf(const_cast<T*>(trova)) : -1;
    if (i < 0) lista.append(nuovo);
    else lista.insert(prima ? i : i + 1, nuovo);
}

// Takes Item out of the list and frees it. Every dictionary entry that leads
// to it goes too (also one under a key the item had before), so that no
// lookup can reach a freed child.
template <class T>
void Togli(QList<T*>& lista, QHash<QString, T*>& dic, T*& ultimo, T* item) {
    if (!item || !lista.removeOne(item)) return;
    for (auto it = dic.begin(); it != dic.end();) {
        if (it.value() == item) it = dic.erase(it);
        else ++it;
    }
    if (ultimo == item) ultimo = nullptr;
    delete item;
}

template <class T>
void Svuota(QList<T*>& lista, QHash<QString, T*>& dic, T*& ultimo) {
    dic.clear();
    ultimo = nullptr;
    qDeleteAll(lista);
    lista.clear();
}

template <class T>
bool Trova(QHash<QString, T*>& dic, T*& ultimo, const QString& chiave) {
    T* trovato = dic.value(chiave, nullptr);
    if (trovato) ultimo = trovato;
    return trovato != nullptr;
}

// The item Passo places away in its list (+1 next, -1 previous); none past either end.
template <class T>
T* Vicino(const QList<T*>* lista, const T* item, int passo) {
    if (!lista) return nullptr;
    const qsizetype i = lista->indexOf(const_cast<T*>(item));
    if (i < 0) return nullptr;
    const qsizetype j = i + passo;
    return j >= 0 && j < lista->size() ? lista->at(j) : nullptr;
}

template <class T>
QList<const TNodoCatalogo*> Nodi(const QList<T*>& lista) {
    QList<const TNodoCatalogo*> nodi;
    for (const T* item : lista) nodi << item;
    return nodi;
}

}  // namespace catalogo
