#pragma once
// TText: the toolkit text (text, font size and colour, horizontal and vertical
// alignment, word wrap, trimming, auto-size). Drawn without accelerator prefixes.
#include "ui/kit/Control.h"

#include <QFont>

class TText : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(qreal FontSize READ FontSize WRITE SetFontSize STORED false)
    Q_PROPERTY(Kit::TTextAlign HorzAlign READ HorzAlign WRITE SetHorzAlign)
    Q_PROPERTY(Kit::TTextAlign VertAlign READ VertAlign WRITE SetVertAlign)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Trimming READ Trimming WRITE SetTrimming)
public:
    Q_INVOKABLE explicit TText(QWidget* parent = nullptr);

    QString Text() const { return FText; }
    virtual void SetText(const QString& t);
    QColor FontColor() const { return FFontColor; }
    void SetFontColor(const QColor& c) { FFontColor = c; update(); }
    qreal FontSize() const { return font().pointSizeF(); }
    void SetFontSize(qreal s);
    void SetFontBold(bool on);
    TTextAlign HorzAlign() const { return FHorz; }
    void SetHorzAlign(TTextAlign a) { FHorz = a; update(); }
    TTextAlign VertAlign() const { return FVert; }
    void SetVertAlign(TTextAlign a) { FVert = a; update(); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool on) { FWordWrap = on; TextChanged(); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool on) { FAutoSize = on; TextChanged(); }
    bool Trimming() const { return FTrimming; }
    void SetTrimming(bool on) { FTrimming = on; update(); }

    bool SetValueText(const QString& text) override { SetText(text); return true; }

    int TextFlags() const;
    // Size the text needs in a box `width` wide (unbounded when width <= 0).
    QSizeF MeasureText(qreal width) const;

    void Loaded() override;

protected:
    void Paint(QPainter& painter) override;
    void changeEvent(QEvent* e) override;
    // Hook after the text or its measuring settings changed.
    virtual void TextChanged();
    void ApplyAutoSize();

    QString FText;
    QColor FFontColor = QColor(0x20, 0x22, 0x27);
    TTextAlign FHorz = taLeading;
    TTextAlign FVert = taCenter;
    bool FWordWrap = false;
    bool FAutoSize = false;
    bool FTrimming = true;
};

// Size of `text` in `font` inside a box `width` wide (0 = unbounded), with Qt text flags.
QSizeF MeasureTextSize(const QFont& font, const QString& text, qreal width, int flags);
