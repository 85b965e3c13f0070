#pragma once
// TControl: the kit's base control. A named widget with alignment inside its
// parent, anchors, margins and padding, hit-testing, opacity of its subtree,
// rotation of what it paints itself, and the events the pages hook into.
// Plain Qt widgets take part too: alignment, anchors and margins of any child
// are read through the free functions below (dynamic properties on plain widgets).
#include "ui/kit/KitTypes.h"

#include <QMargins>
#include <QPointF>
#include <QWidget>
#include <functional>

class TControl;

using TNotifyEvent = std::function<void(QObject* sender)>;
using TTapEvent = std::function<void(QObject* sender, const QPointF& point)>;
using TMouseEvent = std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                       const QPointF& point)>;

class TControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Kit::TAlignLayout Align READ Align WRITE SetAlign)
    Q_PROPERTY(Kit::TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(QMargins Margins READ Margins WRITE SetMargins)
    Q_PROPERTY(QMargins Padding READ Padding WRITE SetPadding)
    Q_PROPERTY(bool HitTest READ HitTest WRITE SetHitTest)
    Q_PROPERTY(qreal Opacity READ Opacity WRITE SetOpacity STORED false)
    Q_PROPERTY(qreal PositionX READ PositionX WRITE SetPositionX STORED false)
    Q_PROPERTY(qreal PositionY READ PositionY WRITE SetPositionY STORED false)
    Q_PROPERTY(qreal Width READ Width WRITE SetWidthValue STORED false)
    Q_PROPERTY(qreal Height READ Height WRITE SetHeightValue STORED false)
    Q_PROPERTY(qreal RotationAngle READ RotationAngle WRITE SetRotationAngle)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(QString TagString READ TagString WRITE SetTagString)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
public:
    Q_INVOKABLE explicit TControl(QWidget* parent = nullptr);
    ~TControl() override;

    QString Name() const { return objectName(); }
    void SetName(const QString& n) { setObjectName(n); }

    TAlignLayout Align() const { return FAlign; }
    void SetAlign(TAlignLayout a);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors a) { FAnchors = a; }
    QMargins Margins() const { return FMargins; }
    void SetMargins(const QMargins& m);
    QMargins Padding() const { return FPadding; }
    void SetPadding(const QMargins& p);
    bool HitTest() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }
    void SetHitTest(bool on) { setAttribute(Qt::WA_TransparentForMouseEvents, !on); }
    qreal Opacity() const;
    void SetOpacity(qreal o);
    qreal PositionX() const { return x(); }
    void SetPositionX(qreal v) { move(qRound(v), y()); }
    qreal PositionY() const { return y(); }
    void SetPositionY(qreal v) { move(x(), qRound(v)); }
    qreal Width() const { return width(); }
    qreal Height() const { return height(); }
    // Plain size changes (what the "Width"/"Height" animations write).
    void SetWidthValue(qreal v) { resize(qMax(0, qRound(v)), height()); }
    void SetHeightValue(qreal v) { resize(width(), qMax(0, qRound(v))); }
    // Size changes as the control sees fit (self-sizing controls animate and tell their parent).
    virtual void SetWidth(qreal v) { SetWidthValue(v); }
    virtual void SetHeight(qreal v) { SetHeightValue(v); }
    qreal RotationAngle() const { return FRotation; }
    void SetRotationAngle(qreal a) { FRotation = a; update(); }
    int Tag() const { return FTag; }
    void SetTag(int t) { FTag = t; }
    QString TagString() const { return FTagString; }
    void SetTagString(const QString& t) { FTagString = t; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool on) { FShowHint = on; }

    // Lays the aligned children out again (children of other kinds keep their place).
    void Realign();
    // The area aligned children share: the control less its padding.
    QRect ContentRect() const;
    // The widget that holds the content placed in this control (a scroll box
    // holds it in its moving content area).
    virtual QWidget* ChildrenHost() { return this; }
    // Called once a cloned tree has been read back completely.
    virtual void Loaded() {
        FAnchorSize = size();
        Realign();
    }

    // Events; an assigned handler counts as "the control has a click (tap) handler".
    TNotifyEvent OnClick;
    TTapEvent OnTap;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;

    void* ItemData = nullptr;  // data slot for pages (not cloned)

    // Runs OnClick (used by the bound list when a tap lands on this control).
    virtual void Click();

    // ---- hooks through which a bound list works with any kit control ----
    // The size the control is animating to, else its current one.
    virtual qreal TargetHeight() const { return height(); }
    virtual qreal TargetWidth() const { return width(); }
    // Self-sizing to content (height or width), and adapting now.
    virtual bool AdaptsHeight() const { return false; }
    virtual void AdaptHeightNow() {}
    virtual bool AdaptsWidth() const { return false; }
    virtual void AdaptWidthNow() {}
    // The colour a row shows (fill of a rectangle, background of a layout).
    virtual bool HasColorValue() const { return false; }
    virtual TAlphaColor ColorValue() const { return 0; }
    virtual void SetColorValue(TAlphaColor c) { Q_UNUSED(c); }
    // The text a list writes by name; false when the control takes none.
    virtual bool SetValueText(const QString& text) { Q_UNUSED(text); return false; }
    // What a tap does to an input control after the row's tap event.
    enum TInputKind { ikNone, ikEdit, ikToggle, ikDropDown };
    virtual TInputKind InputKind() const { return ikNone; }
    virtual void Toggle() {}
    virtual void DropDown() {}
    // The control a tap puts to use in place of this one (an inner part stands for its owner).
    virtual QWidget* InputOwner() { return this; }
    // The widget that takes the keyboard focus for an edit-like control.
    virtual QWidget* FocusTarget() { return this; }

    // Raised by self-sizing controls when an animated size change starts and ends.
    TNotifyEvent OnAdaptHeightBegin;
    TNotifyEvent OnAdaptHeightEnd;

protected:
    // Subclasses paint here; the painter is already rotated by RotationAngle.
    virtual void Paint(QPainter& painter) { Q_UNUSED(painter); }
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void childEvent(QChildEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // Keys of operable controls and Esc for the part's cancel control (see Accessibilita.h).
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;
    // True while a cloned tree is being read back: setters skip their side effects.
    static bool IsLoading();

private:
    void NotifyParentRealign();

    TAlignLayout FAlign = alNone;
    TAnchors FAnchors = AnchorsLeftTop;
    QMargins FMargins;
    QMargins FPadding;
    qreal FRotation = 0;
    int FTag = 0;
    QString FTagString;
    bool FShowHint = false;
    bool FAligning = false;
    bool FPressed = false;
    // The size the anchored children's places refer to (invalid until known).
    QSize FAnchorSize;

    friend class TLoadingScope;
};

// Marks the reading of a cloned tree (nests).
class TLoadingScope {
public:
    TLoadingScope();
    ~TLoadingScope();
    static bool Active();
};

// Alignment, anchors and margins of any widget.
TAlignLayout AlignOf(const QWidget* w);
TAnchors AnchorsOf(const QWidget* w);
QMargins MarginsOf(const QWidget* w);
void SetAlignOf(QWidget* w, TAlignLayout a);
void SetAnchorsOf(QWidget* w, TAnchors a);
void SetMarginsOf(QWidget* w, const QMargins& m);

// Places the aligned children of `parent` inside `content`, in child order by
// kind (top and bottom, then left and right, then client, center and contents).
void ArrangeAlignedChildren(QWidget* parent, const QRect& content);
// Moves the anchored, unaligned children of `parent` after it changed size.
void ApplyAnchors(QWidget* parent, const QSize& oldSize, const QSize& newSize);

// Children of `w` that are parts of the control itself, not content placed in it
// (an edit's inner line edit): they are not cloned and not walked by name lookups.
void MarkInternal(QWidget* w);
bool IsInternal(const QWidget* w);
// The content children of `w`: those of its host, less the internal parts.
QList<QWidget*> ContentChildren(QWidget* w);
QWidget* ChildrenHostOf(QWidget* w);
// Hidden by the program (a child not shown yet because its parent was already
// visible when it was made does not count).
bool IsExplicitlyHidden(const QWidget* w);
