#pragma once
// TwsImage: an image that can draw a vector picture from SVG text into its
// bitmap, recoloured with Color when that is not 0; AutoFillImage makes the
// picture cover the control instead of fitting inside it.
#include "ui/kit/Image.h"
#include "ui/kit/SvgShapes.h"

#include <QStringList>

class TwsImage : public TImage {
    Q_OBJECT
    Q_PROPERTY(QStringList DataSVG READ DataSVG WRITE SetDataSVGLines)
    Q_PROPERTY(quint32 Color READ Color WRITE SetColor)
    Q_PROPERTY(bool AutoFillImage READ AutoFillImage WRITE SetAutoFillImage)
public:
    Q_INVOKABLE explicit TwsImage(QWidget* parent = nullptr);

    QStringList DataSVG() const { return FDataSVG; }
    void SetDataSVG(const QString& text);
    void SetDataSVGLines(const QStringList& lines) { SetDataSVG(lines.join('\n')); }
    TAlphaColor Color() const { return FColor; }
    void SetColor(TAlphaColor c);
    bool AutoFillImage() const { return FAutoFill; }
    void SetAutoFillImage(bool on);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void DrawShapes();

    QStringList FDataSVG;
    QList<TSvgShape> FShapes;
    TAlphaColor FColor = 0;
    bool FAutoFill = false;
};
