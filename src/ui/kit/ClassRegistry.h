#pragma once
// Control classes by class name. The cloner writes class names and creates
// the copies here; the frame host creates pages by class name the same way.
// Classes with a Q_INVOKABLE (QWidget* parent) constructor register themselves
// the first time one of their instances is written; others register a factory.
#include <QString>
#include <functional>

class QMetaObject;
class QObject;
class QWidget;

using TControlFactory = std::function<QObject*(QWidget* parent)>;

struct TControlClass {
    QString ClassName;
    const QMetaObject* Meta = nullptr;
    TControlFactory Create;
    // Whether children placed inside instances are content (cloned) rather
    // than the class's own inner parts (a combo box's list, a line edit's buttons).
    bool StoredChildren = true;
};

void RegisterControlClass(const QMetaObject* meta, TControlFactory factory, bool storedChildren = true);
// Registers T with a (QWidget* parent) constructor.
template <class T>
void RegisterControlClass(bool storedChildren = true) {
    RegisterControlClass(&T::staticMetaObject, [](QWidget* p) -> QObject* { return new T(p); }, storedChildren);
}
// Registers a class through its Q_INVOKABLE (QWidget*) constructor; false if it has none.
bool RegisterInvokableClass(const QMetaObject* meta);

// The class of `className`, none when unknown.
const TControlClass* FindControlClass(const QString& className);
// The registered class of `meta` or of its nearest registered ancestor.
const TControlClass* NearestControlClass(const QMetaObject* meta);
bool IsControlClassRegistered(const QString& className);
// A new instance of `className` under `parent`; none when the class is unknown.
QObject* CreateControl(const QString& className, QWidget* parent = nullptr);
