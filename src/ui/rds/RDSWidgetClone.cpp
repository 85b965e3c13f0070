/*
 * Copies a widget and its whole subtree. Each widget gets a fresh instance of the nearest class
 * found in the Classi table, walking up its meta-object chain. Its stored, designable properties
 * that differ from the fresh instance are written, and its dynamic properties are copied. Its
 * non-window child widgets are cloned recursively in children() order, and a box layout is then
 * rebuilt over them. Children must be cloned before CopiaLayout runs, because the layout places
 * the copies by looking up their originals in the map.
 */
#include "ui/rds/RDSWidgetClone.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {

using TCrea = std::function<QWidget*()>;

// The table is a function-local static, so it is built on first use. RegistraClasseClonabile can
// add to it at any time, keyed by the name that QMetaObject::className reports.
QHash<QString, TCrea>& Classi() {
    static QHash<QString, TCrea> classi = {
        {"QWidget", [] { return new QWidget; }},
        {"QFrame", [] { return new QFrame; }},
        {"QLabel", [] { return new QLabel; }},
        {"QPushButton", [] { return new QPushButton; }},
        {"QToolButton", [] { return new QToolButton; }},
        {"QCheckBox", [] { return new QCheckBox; }},
        {"QLineEdit", [] { return new QLineEdit; }},
        {"QPlainTextEdit", [] { return new QPlainTextEdit; }},
        {"QProgressBar", [] { return new QProgressBar; }},
    };
    return classi;
}

// Walks up the class chain. For example, an unregistered subclass of QPushButton yields a plain
// QPushButton, and a class with no known ancestor yields a QWidget.
QWidget* NuovaIstanza(const QMetaObject* meta) {
    for (; meta; meta = meta->superClass()) {
        auto it = Classi().constFind(QString::fromLatin1(meta->className()));
        if (it != Classi().constEnd())
            return (*it)();
    }
    return new QWidget;
}

// Pictures cannot be compared: an empty one is simply not copied.
bool isImmagineVuota(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::QPixmap:
        return v.value<QPixmap>().isNull();
    case QMetaType::QIcon:
        return v.value<QIcon>().isNull();
    case QMetaType::QImage:
        return v.value<QImage>().isNull();
    default:
        return false;
    }
}

void CopiaProprieta(const QWidget* da, QWidget* a) {
    // Iterates the copy's properties, not the source's. A property that only the source's
    // unregistered class has is therefore not carried over.
    const QMetaObject* meta = a->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        // Read-only, non-stored and non-designable properties are skipped.
        if (!p.isWritable() || !p.isStored() || !p.isDesignable())
            continue;
        // Looked up by name on the source, because property indexes differ between classes.
        const int daIndice = da->metaObject()->indexOfProperty(p.name());
        if (daIndice < 0)
            continue;
        // Only what differs from a new instance: some setters reset others
        // (an empty picture clears a label's text).
        const QVariant valore = da->metaObject()->property(daIndice).read(da);
        if (!isImmagineVuota(valore) && valore != p.read(a))
            p.write(a, valore);
    }
    // Dynamic properties are copied as they are, without comparison to the fresh instance.
    for (const QByteArray& nome : da->dynamicPropertyNames())
        a->setProperty(nome.constData(), da->property(nome.constData()));
    // Visibility is set only when the copy has a parent. It follows the source's explicit hidden
    // flag, not whether the source is currently on screen.
    if (a->parentWidget())
        a->setVisible(!da->isHidden());
}

void CopiaLayout(const QWidget* da, QWidget* a, const QHash<const QWidget*, QWidget*>& copie) {
    // qobject_cast also accepts QHBoxLayout and QVBoxLayout. Grid, form or absent layouts leave
    // the copy with no layout.
    const auto* box = qobject_cast<const QBoxLayout*>(da->layout());
    if (!box)
        return;
    // The rebuilt layout is always a plain QBoxLayout with the source's direction.
    auto* nuovo = new QBoxLayout(box->direction(), a);
    nuovo->setContentsMargins(box->contentsMargins());
    nuovo->setSpacing(box->spacing());
    for (int i = 0; i < box->count(); ++i) {
        QLayoutItem* voce = box->itemAt(i);
        // Each copied widget keeps its stretch factor and alignment, and each spacer becomes a
        // stretch with the same factor.
        if (QWidget* w = voce->widget())
            nuovo->addWidget(copie.value(w), box->stretch(i), voce->alignment());
        else if (voce->spacerItem())
            nuovo->addStretch(box->stretch(i));
    }
}

}  // namespace

// A second registration under the same name replaces the first.
void RegistraClasseClonabile(const QString& nomeClasse, std::function<QWidget*()> crea) {
    Classi().insert(nomeClasse, std::move(crea));
}

QWidget* ClonaControllo(const QWidget* sorgente, QWidget* parent) {
    QWidget* copia = NuovaIstanza(sorgente->metaObject());
    // The parent is set before the properties are copied, so CopiaProprieta sees a parent and
    // copies visibility.
    copia->setParent(parent);
    CopiaProprieta(sorgente, copia);
    QHash<const QWidget*, QWidget*> copie;
    for (QObject* figlio : sorgente->children()) {
        auto* w = qobject_cast<QWidget*>(figlio);
        // Windows parented to the source, such as dialogs, are not copied.
        if (w && !w->isWindow())
            copie.insert(w, ClonaControllo(w, copia));
    }
    CopiaLayout(sorgente, copia, copie);
    return copia;
}
