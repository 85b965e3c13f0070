/*
 * Keeps one table for the whole process that maps a class name, as its metaobject reports it, to a
 * factory and a flag saying whether that class's children are content. Every lookup first makes
 * sure Qt's own form widgets are registered, which happens once. A class that has a Q_INVOKABLE
 * (QWidget*) constructor is added the first time NearestControlClass is asked about its
 * metaobject. CreateControl goes through FindControlClass, so an unknown name gives null rather
 * than an object.
 */
#include "ui/kit/ClassRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

namespace {

// A function-local static, so the table is already constructed when registration code running
// during static initialization of other files calls into it.
QHash<QString, TControlClass>& Table() {
    static QHash<QString, TControlClass> table;
    return table;
}

// Qt's own widgets that forms place directly.
void RegisterQtWidgets() {
    // Runs only on the first lookup. Because QHash::insert replaces an existing entry, a factory
    // registered earlier under one of these Qt names is overwritten at that point.
    static bool done = false;
    if (done) return;
    done = true;
    // Containers get true, so children placed in them are cloned. The others get false: their
    // children are inner parts that the copy's own constructor builds again.
    RegisterControlClass<QWidget>(true);
    RegisterControlClass<QFrame>(true);
    RegisterControlClass<QGroupBox>(true);
    RegisterControlClass<QLabel>(false);
    RegisterControlClass<QLineEdit>(false);
    RegisterControlClass<QPlainTextEdit>(false);
    RegisterControlClass<QTextEdit>(false);
    RegisterControlClass<QComboBox>(false);
    RegisterControlClass<QCheckBox>(false);
    RegisterControlClass<QRadioButton>(false);
    RegisterControlClass<QPushButton>(false);
    RegisterControlClass<QToolButton>(false);
    RegisterControlClass<QProgressBar>(false);
    RegisterControlClass<QDateEdit>(false);
    RegisterControlClass<QSpinBox>(false);
    RegisterControlClass<QDoubleSpinBox>(false);
    RegisterControlClass<QSlider>(false);
}

} // namespace

void RegisterControlClass(const QMetaObject* meta, TControlFactory factory, bool storedChildren) {
    const QString name = QString::fromLatin1(meta->className());
    // An entry with the same name is replaced, so the last registration of a class wins.
    Table().insert(name, TControlClass{name, meta, std::move(factory), storedChildren});
}

bool RegisterInvokableClass(const QMetaObject* meta) {
    for (int i = 0; i < meta->constructorCount(); ++i) {
        const QMetaMethod c = meta->constructor(i);
        // Only a constructor taking exactly one parameter, of type QWidget*, qualifies. The class
        // is then registered with the default storedChildren of true.
        if (c.parameterCount() == 1 && c.parameterType(0) == QMetaType::fromType<QWidget*>().id()) {
            RegisterControlClass(meta, [meta](QWidget* p) -> QObject* {
                return meta->newInstance(Q_ARG(QWidget*, p));
            });
            return true;
        }
    }
    return false;
}

const TControlClass* FindControlClass(const QString& className) {
    RegisterQtWidgets();
    auto it = Table().constFind(className);
    return it == Table().constEnd() ? nullptr : &*it;
}

const TControlClass* NearestControlClass(const QMetaObject* meta) {
    RegisterQtWidgets();
    // The walk goes from the class up through its ancestors, and the first registered one wins.
    // Only the class itself is tried for self-registration. For example, a QLabel subclass without
    // an invokable constructor resolves to the QLabel entry, so it is written and recreated as a
    // QLabel.
    for (const QMetaObject* m = meta; m; m = m->superClass()) {
        if (auto* c = FindControlClass(QString::fromLatin1(m->className()))) return c;
        if (m == meta && RegisterInvokableClass(m)) return FindControlClass(QString::fromLatin1(m->className()));
    }
    return nullptr;
}

bool IsControlClassRegistered(const QString& className) { return FindControlClass(className) != nullptr; }

QObject* CreateControl(const QString& className, QWidget* parent) {
    const TControlClass* c = FindControlClass(className);
    return c ? c->Create(parent) : nullptr;
}
