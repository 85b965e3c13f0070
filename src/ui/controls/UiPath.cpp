/*
 * Turns SVG text into shapes through the kit's SVG helpers and paints them fitted to the control's
 * rectangle, keeping the normalised text line by line for DataSVG. Mouse presses, releases and
 * double-clicks that miss every shape are ignored and returned unhandled. The hit test uses the
 * same fit transform as painting.
 */
#include "ui/controls/UiPath.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>

TuiPath::TuiPath(QWidget* parent) : TControl(parent) { resize(50, 50); }

void TuiPath::SetDataSVG(const QString& text) {
    const QString normal = NormalizeSvg(text);
    // An empty normalised text gives an empty list instead of the single empty line that split
    // would return.
    FDataSVG = normal.isEmpty() ? QStringList() : normal.split('\n');
    FShapes = SvgShapes(normal);
    update();
}

bool TuiPath::LoadFromFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return false;
    SetDataSVG(QString::fromUtf8(f.readAll()));
    return !FShapes.isEmpty();
}

bool TuiPath::LoadFromResource(const QString& resourceName) {
    // A name without the ":/" prefix gets it, so "logo.svg" is read as ":/logo.svg".
    return LoadFromFile(resourceName.startsWith(QLatin1String(":/")) ? resourceName : QStringLiteral(":/") + resourceName);
}

bool TuiPath::PointInShapes(const QPointF& point) const {
    const QTransform t = SvgFitTransform(FShapes, QRectF(rect()));
    for (const TSvgShape& s : FShapes)
        if (t.map(s.Path).contains(point)) return true;
    return false;
}

void TuiPath::Paint(QPainter& p) { PaintSvgShapes(p, FShapes, QRectF(rect())); }

bool TuiPath::event(QEvent* e) {
    // Presses outside the shapes go to what lies below.
    switch (e->type()) {
    case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
        if (!PointInShapes(static_cast<QMouseEvent*>(e)->position())) {
            e->ignore();
            return false;
        }
        break;
    default: break;
    }
    return TControl::event(e);
}
