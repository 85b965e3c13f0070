/*
 * Turns SVG text into filled paths. ReadElements collects the drawing elements in document order
 * without their ids, and NormalizeSvg writes them back as one document with a 200 x 200 view box.
 * SvgShapes gives each element a colour from the class rules of the style elements, or otherwise
 * from the element's own style or fill. It gets each outline by rendering the element alone with
 * QSvgRenderer onto a device whose engine records every path it is asked to draw. SvgFitTransform
 * and PaintSvgShapes then scale those paths into a target box.
 */
#include "ui/kit/SvgShapes.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Elements are collected at any depth, so a path inside a group is kept while the group element
// itself is not.
const QStringList DrawingElements = {"style", "path", "ellipse", "circle", "rect", "polyline", "polygon"};

struct TElement {
    QString Name;
    QXmlStreamAttributes Attributes;
    QString Text;  // the style element's rules
};

// Reading stops at the first XML error, and the elements read before it are kept.
QList<TElement> ReadElements(const QString& svgText) {
    QList<TElement> out;
    QXmlStreamReader xml(svgText);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (!DrawingElements.contains(name)) continue;
        TElement e{name, {}, {}};
        for (const QXmlStreamAttribute& a : xml.attributes())
            if (a.qualifiedName() != QLatin1String("id")) e.Attributes.append(a);
        // For a style element, its text is read through to the closing tag.
        if (name == QLatin1String("style")) e.Text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        out << e;
    }
    return out;
}

// The fill of a list of declarations ("fill:#f77715;opacity:.5"); invalid when none is set.
QColor DeclaredFill(const QString& declarations) {
    // Opacities multiply and the result is clamped to 0..1, so
    // "fill:#f77715;opacity:.5;fill-opacity:.5" gives that colour at a quarter of full alpha.
    // "fill:none" gives transparent, which still counts as a set fill.
    QColor fill;
    qreal opacity = 1;
    bool hasFill = false;
    for (const QString& decl : declarations.split(';', Qt::SkipEmptyParts)) {
        const QString key = decl.section(':', 0, 0).trimmed().toLower();
        const QString value = decl.section(':', 1).trimmed();
        if (key == QLatin1String("fill")) {
            hasFill = true;
            fill = value == QLatin1String("none") ? QColor(Qt::transparent) : QColor(value);
        } else if (key == QLatin1String("opacity") || key == QLatin1String("fill-opacity")) {
            opacity *= value.toDouble();
        }
    }
    // Without a fill the SVG default is black, so an opacity alone yields black at that opacity;
    // with neither a fill nor an opacity, the result stays invalid.
    if (!hasFill && opacity < 1) fill = Qt::black;
    if (fill.isValid()) fill.setAlphaF(fill.alphaF() * qBound(0.0, opacity, 1.0));
    return fill;
}

// Fill colours by class name from the rules of the style elements.
QHash<QString, QColor> ClassColours(const QList<TElement>& elements) {
    QHash<QString, QColor> colours;
    // Captures each selector list and its body, so ".a, .b { fill:red }" gives red to classes a
    // and b. Selectors that do not start with a dot are ignored, and a later rule replaces an
    // earlier one for the same class.
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    for (const TElement& e : elements) {
        if (e.Name != QLatin1String("style")) continue;
        for (auto it = rule.globalMatch(e.Text); it.hasNext();) {
            const auto m = it.next();
            const QColor fill = DeclaredFill(m.captured(2));
            if (!fill.isValid()) continue;
            for (QString sel : m.captured(1).split(',', Qt::SkipEmptyParts)) {
                sel = sel.trimmed();
                if (sel.startsWith('.')) colours.insert(sel.mid(1), fill);
            }
        }
    }
    return colours;
}

// Records what a painter draws as paths in user coordinates, so that the SVG
// renderer's own reading of every element (arcs and curves included) is used.
class TPathRecorder : public QPaintEngine {
public:
    TPathRecorder() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        // Only the transform is tracked, because pen and brush do not affect the outline.
        if (state.state() & DirtyTransform) FTransform = state.transform();
    }
    // Paths are stored already mapped by the current transform, in device coordinates.
    void drawPath(const QPainterPath& path) override { Recorded.addPath(FTransform.map(path)); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath p;
        p.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode) p.closeSubpath();
        Recorded.addPath(FTransform.map(p));
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return User; }

    QPainterPath Recorded;

private:
    QTransform FTransform;
};

class TRecordingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &FEngine; }
    QPainterPath Path() const { return FEngine.Recorded; }

protected:
    // Describes a 200 x 200 device at 96 dpi, matching the view box; 53 mm is 200 px at 96 dpi,
    // rounded.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: case PdmHeight: return 200;
        case PdmWidthMM: case PdmHeightMM: return 53;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return 1 * QPaintDevice::devicePixelRatioFScale();
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        default: return 0;
        }
    }

private:
    // Mutable because paintEngine() is const yet must hand out a writable engine.
    mutable TPathRecorder FEngine;
};

void WriteElement(QXmlStreamWriter& w, const TElement& e) {
    w.writeStartElement(e.Name);
    w.writeAttributes(e.Attributes);
    if (!e.Text.isEmpty()) w.writeCharacters(e.Text);
    w.writeEndElement();
}

QString Document(const QList<TElement>& elements) {
    QString out;
    QXmlStreamWriter w(&out);
    w.writeStartElement(QStringLiteral("svg"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    w.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 200 200"));
    for (const TElement& e : elements) WriteElement(w, e);
    w.writeEndElement();
    return out;
}

// The outline of one element, read by the SVG renderer in the common view box.
QPainterPath ElementPath(const TElement& e) {
    // Paint-only attributes are dropped and the fill is forced to black, so every element, even
    // one with fill none, records a filled outline.
    TElement plain{e.Name, {}, {}};
    for (const QXmlStreamAttribute& a : e.Attributes) {
        const QString n = a.qualifiedName().toString();
        if (n != QLatin1String("class") && n != QLatin1String("style") && n != QLatin1String("fill")
            && n != QLatin1String("stroke") && n != QLatin1String("opacity"))
            plain.Attributes.append(a);
    }
    plain.Attributes.append(QStringLiteral("fill"), QStringLiteral("#000"));
    // The element is rendered alone, so the style element never reaches the renderer; an element
    // the renderer cannot parse yields an empty path.
    QSvgRenderer renderer(Document({plain}).toUtf8());
    if (!renderer.isValid()) return {};
    TRecordingDevice device;
    QPainter p(&device);
    // Rendering into 0..200 matches the view box, so the recorded coordinates are in view-box
    // units.
    renderer.render(&p, QRectF(0, 0, 200, 200));
    p.end();
    return device.Path();
}

} // namespace

QString NormalizeSvg(const QString& svgText) {
    const QList<TElement> elements = ReadElements(svgText);
    bool drawing = false;
    // Style elements alone do not make a drawing, so text containing only those normalises to an
    // empty string.
    for (const TElement& e : elements) drawing = drawing || e.Name != QLatin1String("style");
    return drawing ? Document(elements) : QString();
}

QList<TSvgShape> SvgShapes(const QString& svgText) {
    const QList<TElement> elements = ReadElements(svgText);
    const QHash<QString, QColor> colours = ClassColours(elements);
    QList<TSvgShape> shapes;
    for (const TElement& e : elements) {
        if (e.Name == QLatin1String("style")) continue;
        TSvgShape s;
        const QStringList classes = e.Attributes.value(QStringLiteral("class")).toString().split(' ', Qt::SkipEmptyParts);
        bool coloured = false;
        // When several classes carry a colour, the last one in the class list wins: class="a b"
        // takes b's colour.
        for (const QString& c : classes) {
            if (colours.contains(c)) {
                s.Fill = colours.value(c);
                coloured = true;
            }
        }
        // A fill written on the element itself counts when no class gives one.
        if (!coloured) {
            // The style attribute is read before the fill attribute, and an element with neither
            // keeps TSvgShape's black.
            QColor own = DeclaredFill(e.Attributes.value(QStringLiteral("style")).toString());
            if (!own.isValid() && e.Attributes.hasAttribute(QStringLiteral("fill")))
                own = DeclaredFill(QStringLiteral("fill:") + e.Attributes.value(QStringLiteral("fill")).toString());
            if (own.isValid()) s.Fill = own;
        }
        s.Path = ElementPath(e);
        if (!s.Path.isEmpty()) shapes << s;
    }
    return shapes;
}

QRectF SvgShapesBounds(const QList<TSvgShape>& shapes) {
    QRectF r;
    for (const TSvgShape& s : shapes) r = r.united(s.Path.boundingRect());
    return r;
}

QTransform SvgFitTransform(const QList<TSvgShape>& shapes, const QRectF& box) {
    const QRectF src = SvgShapesBounds(shapes);
    // Empty bounds or an empty box give the identity transform.
    if (src.isEmpty() || box.isEmpty()) return {};
    // Taking the smaller ratio keeps the proportions: bounds of 100 x 50 in a 40 x 40 box give a
    // scale of 0.4, so the picture is 40 x 20 and sits 10 px from the top.
    const qreal scale = qMin(box.width() / src.width(), box.height() / src.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-src.center().x(), -src.center().y());
    return t;
}

void PaintSvgShapes(QPainter& p, const QList<TSvgShape>& shapes, const QRectF& box, const QColor& recolor) {
    if (shapes.isEmpty()) return;
    const QTransform t = SvgFitTransform(shapes, box);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const TSvgShape& s : shapes) {
        QColor c = s.Fill;
        // The recolour keeps each shape's own alpha, so a half-transparent shape stays half as
        // opaque and a transparent one stays invisible.
        if (recolor.isValid() && c.alpha() > 0) {
            const qreal a = c.alphaF();
            c = recolor;
            c.setAlphaF(recolor.alphaF() * a);
        }
        p.setBrush(c);
        p.drawPath(t.map(s.Path));
    }
    p.restore();
}

QImage RenderSvgShapes(const QList<TSvgShape>& shapes, const QSize& size, const QColor& recolor) {
    if (size.isEmpty()) return {};
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    PaintSvgShapes(p, shapes, QRectF(QPointF(0, 0), size), recolor);
    return img;
}
