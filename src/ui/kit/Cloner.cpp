/*
 * Turns a widget subtree into a QDataStream byte array and builds a new tree from one.
 * WriteControlTree writes the magic word, then TWriter walks the tree depth-first. For each widget
 * it writes the class name, the object name, the stored properties that differ from a fresh
 * instance, geometry and state flags, effects, dynamic properties, the children recursively, and
 * finally the box layout. ReadControlTree checks the magic word and has TReader read the same
 * fields in the same order inside a TLoadingScope. Object references are resolved only after the
 * whole tree exists, and Loaded is called bottom-up after that. References leaving the subtree go
 * through a table of weak pointers shared by the whole process.
 */
#include "ui/kit/Cloner.h"

#include "ui/kit/ClassRegistry.h"
#include "ui/kit/Control.h"
#include "ui/kit/Effects.h"

#include <QBoxLayout>
#include <QDataStream>
#include <QHash>
#include <QIcon>
#include <QPicture>
#include <QPixmap>
#include <QIODevice>
#include <QMetaProperty>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <memory>

namespace {

// Every stream starts with this word, and the reader rejects any stream that does not.
constexpr quint32 Magic = 0x51564b32; // "QVK2"

// The tag that follows each property name. A value follows for pkValue, a preorder index for
// pkInnerRef, an address key for pkOuterRef, and nothing for pkNullRef.
enum PropKind : quint8 { pkValue = 0, pkInnerRef = 1, pkOuterRef = 2, pkNullRef = 3 };

// Controls referenced from outside a written subtree, kept weakly so that a
// copy read after the control was freed gets none instead of a dangling pointer.
QHash<quint64, QPointer<QObject>>& OuterRefs() {
    // Keyed by the referenced object's address as an integer. A stream read in another process
    // finds no entry, so the reference becomes null.
    static QHash<quint64, QPointer<QObject>> refs;
    return refs;
}

const QSet<QByteArray>& SkippedProperties() {
    // The object name, geometry, explicit hiding and disabling are written as fixed fields after
    // the properties. The window-level and derived position and size properties are not written at
    // all.
    static const QSet<QByteArray> s{
        "objectName", "geometry", "pos", "size", "visible", "enabled", "hidden", "frameGeometry", "rect",
        "windowTitle", "windowIcon", "windowIconText", "windowFilePath", "windowModified", "windowOpacity",
        "windowModality", "focus", "isActiveWindow", "x", "y", "width", "height"};
    return s;
}

// Font, palette, cursor and locale only when set on the widget itself, so that
// a copy keeps following its new parent.
bool InheritedLook(const QWidget* w, const QByteArray& name) {
    // Qt sets WA_SetFont and its siblings only when the value was set on this widget itself. For
    // example, a label that inherits a blue palette from its panel is written without a palette,
    // so a copy placed in a white panel turns white.
    if (name == "font") return !w->testAttribute(Qt::WA_SetFont);
    if (name == "palette") return !w->testAttribute(Qt::WA_SetPalette);
    if (name == "cursor") return !w->testAttribute(Qt::WA_SetCursor);
    if (name == "locale") return !w->testAttribute(Qt::WA_SetLocale);
    return false;
}

// Property values of a freshly made instance of each class: only values that
// differ are written, so that setters with side effects (a label's picture
// clearing its text) do not undo what an earlier property set.
const QHash<QByteArray, QVariant>& Defaults(const TControlClass* cls) {
    // Cached per metaobject. The sample is made without a parent and deleted when this function
    // returns. If the factory returns null the map stays empty, and every eligible property is
    // then written.
    static QHash<const QMetaObject*, QHash<QByteArray, QVariant>> cache;
    auto it = cache.find(cls->Meta);
    if (it != cache.end()) return *it;
    QHash<QByteArray, QVariant> values;
    std::unique_ptr<QObject> sample(cls->Create(nullptr));
    if (sample) {
        const QMetaObject* meta = cls->Meta;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            // The same stored-and-writable filter that WriteProperties applies, so every property
            // that can be written has a default to compare against.
            if (p.isStored() && p.isWritable()) values.insert(p.name(), p.read(sample.get()));
        }
    }
    return *cache.insert(cls->Meta, values);
}

// Pictures have no equality: two empty ones are the same.
bool SameValue(const QVariant& a, const QVariant& b) {
    // Two pictures that are both non-null always count as different, so any set picture is
    // written. Values of different types fall through to the plain QVariant comparison.
    if (a.metaType() == QMetaType::fromType<QPixmap>() && b.metaType() == a.metaType())
        return a.value<QPixmap>().isNull() && b.value<QPixmap>().isNull();
    if (a.metaType() == QMetaType::fromType<QIcon>() && b.metaType() == a.metaType())
        return a.value<QIcon>().isNull() && b.value<QIcon>().isNull();
    if (a.metaType() == QMetaType::fromType<QPicture>() && b.metaType() == a.metaType())
        return a.value<QPicture>().isNull() && b.value<QPicture>().isNull();
    return a == b;
}

// Properties whose type is a pointer to a QObject are written as references, not as values.
bool IsObjectPointer(const QMetaType& t) { return t.flags().testFlag(QMetaType::PointerToQObject); }

// For a class registered with StoredChildren false no children are written. A widget whose class
// has no registered ancestor is treated as having content children.
QList<QWidget*> StoredChildren(QWidget* w) {
    QList<QWidget*> out;
    const TControlClass* cls = NearestControlClass(w->metaObject());
    if (cls && !cls->StoredChildren) return out;
    return ContentChildren(w);
}

// Preorder numbering: a widget takes the next number before its children do. TReader appends to
// Nodes in the same order, so for a root with children A (which holds A1) and B, the numbers are
// root 0, A 1, A1 2, B 3 on both sides.
void Enumerate(QWidget* w, QHash<const QObject*, int>& index) {
    index.insert(w, index.size());
    for (QWidget* c : StoredChildren(w)) Enumerate(c, index);
}

class TWriter {
public:
    // The whole tree is numbered before anything is written, so a reference to a later sibling
    // already has its index.
    TWriter(QDataStream& s, QWidget* root) : S(s) { Enumerate(root, Index); }

    bool Write(QWidget* w) {
        const TControlClass* cls = NearestControlClass(w->metaObject());
        // A widget with no registered class fails the whole write, and WriteControlTree then
        // returns an empty array.
        if (!cls) return false;
        S << cls->ClassName << w->objectName();
        WriteProperties(w, cls);
        // This order must match the reads in TReader::Read. WA_ForceDisabled records only
        // disabling set on this widget itself, not disabling inherited from a parent.
        S << w->geometry() << IsExplicitlyHidden(w) << w->testAttribute(Qt::WA_ForceDisabled)
          << w->testAttribute(Qt::WA_TransparentForMouseEvents);
        const TEffectStack* fx = StackOf(w);
        // Without an effect stack, the values written are opacity 1 and no inversion.
        S << (fx ? fx->Opacity() : 1.0) << (fx && fx->Invert());
        const QList<QByteArray> dyn = w->dynamicPropertyNames();
        QList<QByteArray> kept;
        // Dynamic properties whose names start with "_q_" are Qt's own internals and are left out.
        for (const QByteArray& n : dyn)
            if (!n.startsWith("_q_")) kept << n;
        S << quint32(kept.size());
        for (const QByteArray& n : kept) S << n << w->property(n);
        const QList<QWidget*> kids = StoredChildren(w);
        S << quint32(kids.size());
        for (QWidget* c : kids)
            if (!Write(c)) return false;
        // The layout is taken from the children's host, which may be an inner content widget, and
        // not from w itself.
        WriteBoxLayout(ChildrenHostOf(w), kids);
        return true;
    }

private:
    // A box layout of the children: its direction, margins, spacing, and each
    // item as a child's place among the children or a stretch.
    void WriteBoxLayout(QWidget* host, const QList<QWidget*>& kids) {
        // Only QBoxLayout and its subclasses are described. Any other layout, or none, is written
        // as false, and the copy then gets no layout.
        const auto* box = qobject_cast<const QBoxLayout*>(host->layout());
        S << bool(box);
        if (!box) return;
        QList<std::pair<qint32, qint32>> items;  // child place (-1: stretch), stretch
        for (int i = 0; i < box->count(); ++i) {
            QLayoutItem* item = box->itemAt(i);
            if (QWidget* c = item->widget()) {
                const qsizetype at = kids.indexOf(c);
                // Widget items that are not among the written children, such as internal parts,
                // are dropped. Any spacer item is recorded with place -1.
                if (at >= 0) items.append({qint32(at), box->stretch(i)});
            } else if (item->spacerItem()) {
                items.append({-1, box->stretch(i)});
            }
        }
        S << qint32(box->direction()) << box->contentsMargins() << qint32(box->spacing()) << quint32(items.size());
        for (const auto& [at, stretch] : items) {
            // The alignment is fetched by finding the child's own index in the layout, because the
            // items list no longer holds layout positions. Stretch entries get an empty alignment.
            const Qt::Alignment align = at >= 0 ? box->itemAt(box->indexOf(kids[at]))->alignment() : Qt::Alignment();
            S << at << stretch << qint32(align.toInt());
        }
    }

    void WriteProperties(QWidget* w, const TControlClass* cls) {
        const QMetaObject* meta = cls->Meta;
        const QHash<QByteArray, QVariant>& defaults = Defaults(cls);
        QList<QMetaProperty> props;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (!p.isStored() || !p.isWritable() || SkippedProperties().contains(p.name()) || InheritedLook(w, p.name()))
                continue;
            const QMetaType t = p.metaType();
            // Enums are written as integers and object pointers as references. Any other type is
            // written only if QDataStream can stream it; otherwise it is silently skipped.
            if (!p.isEnumType() && !IsObjectPointer(t) && !t.hasRegisteredDataStreamOperators()) continue;
            const auto def = defaults.constFind(p.name());
            // A property that has no entry in the defaults map is always written.
            if (def != defaults.constEnd() && SameValue(*def, p.read(w))) continue;
            props << p;
        }
        S << quint32(props.size());
        for (const QMetaProperty& p : props) {
            S << QByteArray(p.name());
            const QVariant v = p.read(w);
            if (IsObjectPointer(p.metaType())) {
                QObject* ref = v.value<QObject*>();
                if (!ref) S << quint8(pkNullRef);
                else if (Index.contains(ref)) S << quint8(pkInnerRef) << qint32(Index.value(ref));
                else {
                    const quint64 id = quint64(quintptr(ref));
                    OuterRefs().insert(id, ref);
                    S << quint8(pkOuterRef) << id;
                }
            } else if (p.isEnumType()) {
                // Enum values are stored as a plain int inside the QVariant.
                S << quint8(pkValue) << QVariant(v.toInt());
            } else {
                S << quint8(pkValue) << v;
            }
        }
    }

    QDataStream& S;
    QHash<const QObject*, int> Index;
};

class TReader {
public:
    explicit TReader(QDataStream& s) : S(s) {}

    // Reads the fields in exactly the order TWriter::Write produced them. It returns null on any
    // stream error or unknown class, and widgets already built stay under their parents;
    // ReadControlTree deletes them.
    QWidget* Read(QWidget* parent) {
        QString className, name;
        S >> className >> name;
        if (S.status() != QDataStream::Ok) return nullptr;
        auto* w = qobject_cast<QWidget*>(CreateControl(className, parent));
        if (!w) return nullptr;
        // Appended at creation, before its children are read, so that positions in Nodes match the
        // writer's preorder numbers.
        Nodes << w;
        w->setObjectName(name);
        quint32 n = 0;
        S >> n;
        // The loop stops at the first stream error. Later reads then fail as well, and the status
        // check at the end turns the result into null.
        for (quint32 i = 0; i < n && S.status() == QDataStream::Ok; ++i) ReadProperty(w);
        QRect geometry;
        bool hidden = false, disabled = false, transparent = false, invert = false;
        qreal opacity = 1;
        S >> geometry >> hidden >> disabled >> transparent >> opacity >> invert;
        w->setGeometry(geometry);
        if (hidden) w->hide();
        // Calling setEnabled(false) on the widget itself sets WA_ForceDisabled again, as in the
        // original.
        if (disabled) w->setEnabled(false);
        w->setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
        SetOpacity(w, opacity);
        SetInvertEffect(w, invert);
        S >> n;
        for (quint32 i = 0; i < n && S.status() == QDataStream::Ok; ++i) {
            QByteArray key;
            QVariant v;
            S >> key >> v;
            w->setProperty(key, v);
        }
        S >> n;
        QWidget* host = ChildrenHostOf(w);
        QList<QWidget*> kids;
        for (quint32 i = 0; i < n && S.status() == QDataStream::Ok; ++i) {
            QWidget* c = Read(host);
            // Reading stops at the first child that fails, and the whole read fails with it.
            if (!c) return nullptr;
            kids << c;
        }
        ReadBoxLayout(host, kids);
        // This final check also catches damage found in the fixed fields or the layout, which do
        // not return early.
        return S.status() == QDataStream::Ok ? w : nullptr;
    }

    void ResolveReferences() {
        // Runs only after the whole tree is built, so references to controls created later
        // resolve. An index outside Nodes resolves to null.
        for (const Ref& r : Refs) {
            QObject* target = nullptr;
            if (r.Kind == pkInnerRef && r.Index >= 0 && r.Index < Nodes.size()) target = Nodes[r.Index];
            else if (r.Kind == pkOuterRef) target = OuterRefs().value(r.Id).data();
            r.Owner->setProperty(r.Name, QVariant::fromValue(target));
        }
    }

    // Public so that ReadControlTree can delete a half-built tree and call Loaded on each node.
    QList<QWidget*> Nodes;

private:
    struct Ref {
        QWidget* Owner;
        QByteArray Name;
        quint8 Kind;
        qint32 Index;
        quint64 Id;
    };

    void ReadBoxLayout(QWidget* host, const QList<QWidget*>& kids) {
        bool box = false;
        S >> box;
        if (!box || S.status() != QDataStream::Ok) return;
        qint32 direction = 0, spacing = 0;
        QMargins margins;
        quint32 n = 0;
        S >> direction >> margins >> spacing >> n;
        // The value is range-checked before the cast, so an out-of-range integer is never turned
        // into a direction; such a value marks the stream as damaged.
        if (direction < QBoxLayout::LeftToRight || direction > QBoxLayout::BottomToTop) {
            S.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        auto* layout = new QBoxLayout(QBoxLayout::Direction(direction), host);
        layout->setContentsMargins(margins);
        layout->setSpacing(spacing);
        for (quint32 i = 0; i < n && S.status() == QDataStream::Ok; ++i) {
            qint32 at = -1, stretch = 0, align = 0;
            S >> at >> stretch >> align;
            // A negative place adds a stretch. A place at or past the number of children marks the
            // stream as damaged.
            if (at < 0) layout->addStretch(stretch);
            else if (at < kids.size()) layout->addWidget(kids[at], stretch, Qt::Alignment::fromInt(align));
            else S.setStatus(QDataStream::ReadCorruptData);
        }
    }

    // Reference properties are only recorded here and set in ResolveReferences. A null reference
    // sets nothing, so the property keeps the value the constructor gave it. An unknown tag marks
    // the stream as damaged.
    void ReadProperty(QWidget* w) {
        QByteArray pname;
        quint8 kind = 0;
        S >> pname >> kind;
        if (kind == pkValue) {
            QVariant v;
            S >> v;
            w->setProperty(pname, v);
        } else if (kind == pkInnerRef) {
            qint32 idx = -1;
            S >> idx;
            Refs << Ref{w, pname, kind, idx, 0};
        } else if (kind == pkOuterRef) {
            quint64 id = 0;
            S >> id;
            Refs << Ref{w, pname, kind, -1, id};
        } else if (kind != pkNullRef) {
            S.setStatus(QDataStream::ReadCorruptData);
        }
    }

    QDataStream& S;
    QList<Ref> Refs;
};

} // namespace

// A null root, or a failed write, gives an empty array.
QByteArray WriteControlTree(QWidget* root) {
    QByteArray out;
    if (!root) return out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << Magic;
    TWriter writer(s, root);
    if (!writer.Write(root)) return {};
    return out;
}

QWidget* ReadControlTree(const QByteArray& stream, QWidget* parent) {
    // An empty array or a wrong magic word gives null before anything is created.
    if (stream.isEmpty()) return nullptr;
    QDataStream s(stream);
    quint32 magic = 0;
    s >> magic;
    if (magic != Magic) return nullptr;
    QWidget* root = nullptr;
    TReader reader(s);
    {
        // The scope stays active through reading and resolving, so TControl::Realign and anchor
        // tracking pause. It ends before Loaded is called.
        TLoadingScope loading;
        root = reader.Read(parent);
        if (!root) {
            // A damaged stream leaves nothing behind.
            if (!reader.Nodes.isEmpty()) delete reader.Nodes.first();
            return nullptr;
        }
        reader.ResolveReferences();
    }
    // Bottom-up, so that a parent aligns children that are complete.
    for (auto it = reader.Nodes.rbegin(); it != reader.Nodes.rend(); ++it)
        if (auto* c = qobject_cast<TControl*>(*it)) c->Loaded();
    return root;
}

QWidget* CloneControl(QWidget* root, QWidget* parent) { return ReadControlTree(WriteControlTree(root), parent); }

QString ControlTreeToText(QWidget* root) { return QString::fromLatin1(WriteControlTree(root).toBase64()); }

QWidget* ControlTreeFromText(const QString& text, QWidget* parent) {
    // Whitespace around the text is removed before the base64 is decoded.
    return ReadControlTree(QByteArray::fromBase64(text.trimmed().toLatin1()), parent);
}
