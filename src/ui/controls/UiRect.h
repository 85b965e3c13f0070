/*
 * Declares TuiRect over the kit rectangle and exposes its styles, caption, picture, notch header
 * and dialog mode as Qt properties that can be set by name. Most setters here only store a field
 * and repaint. The style, text, picture, auto-size, dialog and file-name setters do more work in
 * the source. Enumerated values travel through int properties and are cast back.
 */
#pragma once
// TuiRect: a rectangle with ready-made colour styles, an optional centred
// caption, a picture fill, a header strip (the notch) and a dialog mode.
#include "ui/kit/Rectangle.h"

class TuiBtn;

// rsNone and rsCustom leave the fill alone, and each later value picks a preset fill from
// StyleFill.
enum TRectStyle { rsNone, rsCustom, rsFormBase, rsFormMenu, rsFormSection, rsFormSectionBase, rsTagOrange,
                  rsTagGreen, rsTagBlue, rsTagYellow, rsTagCyan, rsTagViolet, rsTagFuxia, rsTagRed, rsTagPink };

class TuiRect : public TRectangle {
    Q_OBJECT
    Q_PROPERTY(int Style READ StyleValue WRITE SetStyleValue)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(QImage Image READ Image WRITE SetImage)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString NotchText READ NotchText WRITE SetNotchText)
    Q_PROPERTY(QColor NotchColor READ NotchColor WRITE SetNotchColor)
    Q_PROPERTY(qreal NotchHeight READ NotchHeight WRITE SetNotchHeight)
    Q_PROPERTY(int NotchStyle READ NotchStyle WRITE SetNotchStyle)
    Q_PROPERTY(QImage NotchImage READ NotchImage WRITE SetNotchImage)
    Q_PROPERTY(QColor NotchFontColor READ NotchFontColor WRITE SetNotchFontColor)
    Q_PROPERTY(bool ModalForm READ ModalForm WRITE SetModalForm)
    Q_PROPERTY(QString FormTitle READ FormTitle WRITE SetFormTitle)
    Q_PROPERTY(QString ImageFileName READ ImageFileName WRITE SetImageFileName)
public:
    Q_INVOKABLE explicit TuiRect(QWidget* parent = nullptr);

    TRectStyle Style() const { return FRectStyle; }
    void SetStyle(TRectStyle s);
    int StyleValue() const { return int(FRectStyle); }
    // The int form lets the style be read and written as a plain property.
    void SetStyleValue(int v) { SetStyle(TRectStyle(v)); }
    static TAlphaColor StyleFill(TRectStyle s);

    QString Text() const { return FText; }
    void SetText(const QString& t);
    QColor FontColor() const { return FFontColor; }
    void SetFontColor(const QColor& c) { FFontColor = c; update(); }
    QImage Image() const { return FImage; }
    void SetImage(const QImage& img);
    bool AutoSize() const { return FAutoSize; }
    // Turning this on resizes the control at once from the current picture or text.
    void SetAutoSize(bool on);

    QString NotchText() const { return FNotchText; }
    void SetNotchText(const QString& t) { FNotchText = t; update(); }
    QColor NotchColor() const { return FNotchColor; }
    void SetNotchColor(const QColor& c) { FNotchColor = c; update(); }
    qreal NotchHeight() const { return FNotchHeight; }
    void SetNotchHeight(qreal h) { FNotchHeight = h; update(); }
    int NotchStyle() const { return FNotchStyle; }
    void SetNotchStyle(int s) { FNotchStyle = s; update(); }
    QImage NotchImage() const { return FNotchImage; }
    void SetNotchImage(const QImage& img) { FNotchImage = img; update(); }
    QColor NotchFontColor() const { return FNotchFont; }
    void SetNotchFontColor(const QColor& c) { FNotchFont = c; update(); }

    bool ModalForm() const { return FModal; }
    // The buttons are created the first time dialog mode turns on, and turning it off only hides
    // them.
    void SetModalForm(bool on);
    QString FormTitle() const { return FFormTitle; }
    void SetFormTitle(const QString& t) { FFormTitle = t; update(); }
    // Null until dialog mode has been turned on once.
    TuiBtn* BtnOk() const { return FBtnOk; }
    TuiBtn* BtnBack() const { return FBtnBack; }

    QString ImageFileName() const { return FImageFileName; }
    void SetImageFileName(const QString& f);

    bool SetValueText(const QString& text) override { SetText(text); return true; }
    // Places the dialog buttons again once loading ends.
    void Loaded() override;

protected:
    void Paint(QPainter& painter) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ApplyAutoSize();
    void PlaceDialogButtons();
    QSizeF CaptionSize() const;
    qreal HeaderHeight() const;

    // rsCustom by default, so a new control keeps the base fill until a preset is chosen.
    TRectStyle FRectStyle = rsCustom;
    QString FText;
    QColor FFontColor = QColor(0x20, 0x22, 0x27);
    QImage FImage;
    bool FAutoSize = false;
    QString FNotchText;
    QColor FNotchColor = KitColor(0xFFF77715);
    qreal FNotchHeight = 0;
    int FNotchStyle = 0;
    QImage FNotchImage;
    // Colour of the header title or notch text.
    QColor FNotchFont = Qt::white;
    bool FModal = false;
    // Shown in the 44-high header only in dialog mode, in place of the notch text.
    QString FFormTitle = QStringLiteral("FORM TITLE");
    TuiBtn* FBtnOk = nullptr;
    TuiBtn* FBtnBack = nullptr;
    // The last name set, kept even when the file failed to load.
    QString FImageFileName;
    bool FDragging = false;
    // The press point in control coordinates, subtracted from the cursor's parent position while
    // dragging.
    QPoint FDragOffset;
};
