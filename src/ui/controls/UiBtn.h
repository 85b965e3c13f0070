/*
 * Declares TuiBtn, a TRectangle button whose look is set either property by property or all at
 * once through a TBtnKind preset. Its colour is the rectangle fill; RealColor keeps the unselected
 * colour while Selected swaps in SelectedColor. Click runs the handler and then, with a non-zero
 * ModalResult, ends the window. Hover and press state come from the mouse event overrides and are
 * read by Paint.
 */
#pragma once
// TuiBtn: a rectangle button with an icon, a caption, an optional price tag,
// a selected look and a pressed flash; presets by kind (OK, Cancel, ...).
#include "ui/kit/Rectangle.h"

// bkKeyboard through bkPlus must stay contiguous and in this order, because Preset maps them by
// offset into an icon array. Kinds are stored as int through the BtnKind property, so inserting a
// kind shifts the meaning of stored values.
enum TBtnKind { bkNone, bkOk, bkYes, bkCancel, bkNo, bkAdd, bkDelete, bkPrint, bkClose, bkFind, bkNew, bkClear,
                bkLogin, bkRefresh, bkReset, bkMail, bkShare, bkConfig, bkBack, bkKeyboard, bkCalc, bkBarcode,
                bkQrCode, bkArrowUp, bkArrowDown, bkArrowRight, bkArrowLeft, bkOrder, bkOrderAZ, bkOrderUp,
                bkOrderDown, bkOrderRight, bkOrderLeft, bkMoveUp, bkMoveDown, bkMenu, bkExpand, bkCollapse,
                bkMenuVertical, bkPlus };

class TuiBtn : public TRectangle {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(QImage Image READ Image WRITE SetImage)
    Q_PROPERTY(QByteArray ImageSvg READ ImageSvg WRITE SetImageSvg)
    Q_PROPERTY(qreal ImageMargin READ ImageMargin WRITE SetImageMargin)
    Q_PROPERTY(QColor BitmapColor READ BitmapColor WRITE SetBitmapColor)
    Q_PROPERTY(int BtnKind READ BtnKindValue WRITE SetBtnKindValue)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(bool Selected READ Selected WRITE SetSelected)
    Q_PROPERTY(QColor SelectedColor READ SelectedColor WRITE SetSelectedColor)
    Q_PROPERTY(QColor SelectedLineColor READ SelectedLineColor WRITE SetSelectedLineColor)
    Q_PROPERTY(QColor LineColor READ LineColor WRITE SetLineColor)
    Q_PROPERTY(QString Price READ Price WRITE SetPrice)
    Q_PROPERTY(bool ShowEffect READ ShowEffect WRITE SetShowEffect)
    Q_PROPERTY(int Style READ Style WRITE SetStyle)
public:
    Q_INVOKABLE explicit TuiBtn(QWidget* parent = nullptr);

    QString Text() const { return FText; }
    void SetText(const QString& t) { FText = t; update(); }
    QColor FontColor() const { return FFontColor; }
    void SetFontColor(const QColor& c) { FFontColor = c; update(); }
    // Fill; the stroke takes the same colour with alpha 0xCC.
    TAlphaColor Color() const { return Fill(); }
    // Also records the colour as RealColor, unless the button is selected.
    void SetColor(TAlphaColor c);
    QImage Image() const { return FImage; }
    // Drawn only when ImageSvg is empty.
    void SetImage(const QImage& img) { FImage = img; update(); }
    // An SVG icon (kept as a vector, sharp at any size); see KitIconSvg.
    QByteArray ImageSvg() const { return FImageSvg; }
    void SetImageSvg(const QByteArray& svg) { FImageSvg = svg; update(); }
    qreal ImageMargin() const { return FImageMargin; }
    void SetImageMargin(qreal m) { FImageMargin = m; update(); }
    QColor BitmapColor() const { return FBitmapColor; }
    // An invalid colour, or opaque white (the default), leaves icons uncoloured.
    void SetBitmapColor(const QColor& c) { FBitmapColor = c; update(); }
    TBtnKind BtnKind() const { return FKind; }
    // bkNone stores the kind and keeps the current look. Any other kind replaces icon, caption,
    // colour, corners and anchors, and resets the modal result.
    void SetBtnKind(TBtnKind k);
    int BtnKindValue() const { return int(FKind); }
    // Read back from a stream the kind is only remembered: the stored look counts.
    void SetBtnKindValue(int v);
    int ModalResult() const { return FModalResult; }
    // A value of 0 leaves the window open when Click runs.
    void SetModalResult(int r) { FModalResult = r; }
    bool Selected() const { return FSelected; }
    // Swaps the fill between SelectedColor and the saved RealColor, and turns on a bottom bar in
    // SelectedLineColor.
    void SetSelected(bool on);
    QColor SelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(const QColor& c) { FSelectedColor = c; update(); }
    QColor SelectedLineColor() const { return FSelectedLine; }
    void SetSelectedLineColor(const QColor& c) { FSelectedLine = c; update(); }
    QColor LineColor() const { return FLineColor; }
    void SetLineColor(const QColor& c) { FLineColor = c; update(); }
    // The colour the button has when not selected.
    TAlphaColor RealColor() const { return FRealColor; }
    QString Price() const { return FPrice; }
    void SetPrice(const QString& p) { FPrice = p; update(); }
    bool ShowEffect() const { return FShowEffect; }
    // No repaint here: the value only matters on the next press or Click.
    void SetShowEffect(bool on) { FShowEffect = on; }
    // 0: icon beside the caption; 1: icon above the caption.
    int Style() const { return FLookStyle; }
    void SetStyle(int s) { FLookStyle = s; update(); }

    // ItemObj and ItemNode are neither read nor written by the button's own methods.
    void* ItemObj = nullptr;
    void* ItemNode = nullptr;
    // Runs when there is no click handler.
    TNotifyEvent Action;

    // Does nothing when disabled. Otherwise it flashes (when ShowEffect is on), runs OnClick or
    // else Action, then applies the modal result.
    void Click() override;
    // The pressed look alone.
    void AnimClick();
    // Any text becomes the caption, and the call always reports success.
    bool SetValueText(const QString& text) override { SetText(text); return true; }

protected:
    void Paint(QPainter& painter) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The icon rendered at size logical pixels for the screen's pixel ratio and tinted by
    // BitmapColor. It is null when there is no icon or size ≤ 0.
    QImage IconImage(int size) const;

    QString FText;
    QColor FFontColor = Qt::white;
    QImage FImage;
    QByteArray FImageSvg;
    qreal FImageMargin = 0;
    QColor FBitmapColor = Qt::white;
    TBtnKind FKind = bkNone;
    int FModalResult = 0;
    bool FSelected = false;
    QColor FSelectedColor = KitColor(0xFFFF4500);
    QColor FSelectedLine = KitColor(0xFFFFFF00);
    QColor FLineColor = KitColor(0xFF000000);
    // The same colour the constructor applies.
    TAlphaColor FRealColor = 0xAA555D6D;
    QString FPrice;
    bool FShowEffect = true;
    int FLookStyle = 0;
    // Hover and press state, set by the event overrides and read only by Paint for its overlays.
    bool FHover = false;
    bool FDown = false;
};
