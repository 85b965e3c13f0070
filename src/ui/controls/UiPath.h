#pragma once
// TuiPath: a vector picture from SVG text. The first shape is the path
// itself, each further shape a sub-path laid over it; one shape is fitted to
// the control, several keep their common coordinates and are fitted
// together. Hit-testing follows the shapes.
#include "ui/kit/Control.h"
#include "ui/kit/SvgShapes.h"

#include <QStringList>

class TuiPath : public TControl {
    Q_OBJECT
    Q_PROPERTY(QStringList DataSVG READ DataSVG WRITE SetDataSVGLines)
public:
    Q_INVOKABLE explicit TuiPath(QWidget* parent = nullptr);

    // The normalised SVG text, one line per entry.
    QStringList DataSVG() const { return FDataSVG; }
    void SetDataSVG(const QString& text);
    void SetDataSVGLines(const QStringList& lines) { SetDataSVG(lines.join('\n')); }
    // False when the file or resource cannot be read or holds no shape.
    bool LoadFromFile(const QString& fileName);
    // A raw-data resource of the program, by name (":/<name>" or a full ":/" path).
    bool LoadFromResource(const QString& resourceName);

    const QList<TSvgShape>& Shapes() const { return FShapes; }
    // Whether a point (control coordinates) lies on one of the shapes.
    bool PointInShapes(const QPointF& point) const;

protected:
    void Paint(QPainter& painter) override;
    bool event(QEvent* e) override;

private:
    QStringList FDataSVG;
    QList<TSvgShape> FShapes;
};
