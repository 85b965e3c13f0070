// Vector pictures from real SVG files (as drawing programs write them):
// normalisation, shapes and colours, fitting and hit-testing.
#include "ui/controls/UiPath.h"
#include "ui/controls/WsImage.h"
#include "ui/gallery/KitGallery.h"
#include "ui/kit/SvgShapes.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The gallery resources are initialised first so that the ":/gallery" path resolves. A file that
// fails to open is recorded as a non-fatal failure and gives an empty string.
QString SvgFile(const QString& name) {
    InitKitGalleryResources();
    QFile f(":/gallery/svg/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(f.readAll());
}

// Element names of a document, in order.
QStringList Elements(const QString& svg, QString* viewBox = nullptr, QString* ns = nullptr, QString* version = nullptr) {
    // The root svg element is not listed; its viewBox, namespace and version go to whichever
    // out-parameters were given.
    QStringList out;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        // Only start tags count; end tags, text and comments are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("svg")) {
            if (viewBox) *viewBox = xml.attributes().value("viewBox").toString();
            if (ns) *ns = xml.namespaceUri().toString();
            if (version) *version = xml.attributes().value("version").toString();
            continue;
        }
        out << xml.name().toString();
        // Every non-root element is also checked for a left-over id attribute.
        EXPECT_FALSE(xml.attributes().hasAttribute("id")) << "id kept on " << xml.name().toString().toStdString();
    }
    // A parse error ends the loop, because atEnd becomes true, and it is reported here.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

// One file per case, with the elements expected after normalisation and the number of drawable
// shapes read from it.
struct SvgCase {
    const char* file;
    QStringList elements;  // kept, in order
    int shapes;
};

class SvgNormalisation : public ::testing::TestWithParam<SvgCase> {};

// All three files must come out with the same root viewBox, SVG namespace and version 1.1. The
// logo keeps five elements but gives four shapes, since its style element draws nothing.
TEST_P(SvgNormalisation, KeepsTheDrawingElementsInOrderWithoutIdsInOneDocument) {
    const QString normal = NormalizeSvg(SvgFile(GetParam().file));
    QString viewBox, ns, version;
    EXPECT_EQ(Elements(normal, &viewBox, &ns, &version), GetParam().elements);
    EXPECT_EQ(viewBox, "0 0 200 200");
    EXPECT_EQ(ns, "http://www.w3.org/2000/svg");
    EXPECT_EQ(version, "1.1");
    EXPECT_EQ(SvgShapes(normal).size(), GetParam().shapes);
    // Normalising twice changes nothing.
    EXPECT_EQ(NormalizeSvg(normal), normal);
}

// The name generator cuts the extension, so the instances are named logo, foglia and cuore.
INSTANTIATE_TEST_SUITE_P(Files, SvgNormalisation,
                         ::testing::Values(SvgCase{"logo.svg", {"style", "circle", "path", "polygon", "rect"}, 4},
                                           SvgCase{"foglia.svg", {"path", "polyline", "ellipse"}, 3},
                                           SvgCase{"cuore.svg", {"path"}, 1}),
                         [](const auto& info) { return QString(info.param.file).section('.', 0, 0).toStdString(); });

// The logo's first shape takes its colour from a class at full alpha, and its fourth shape at
// about half alpha.
TEST(SvgShapes, TakeTheirColourFromTheClassesWithOpacityElseBlack) {
    const QList<TSvgShape> logo = SvgShapes(NormalizeSvg(SvgFile("logo.svg")));
    ASSERT_EQ(logo.size(), 4);
    EXPECT_EQ(logo[0].Fill.rgb(), QColor("#f77715").rgb());
    EXPECT_EQ(logo[0].Fill.alpha(), 255);
    EXPECT_EQ(logo[1].Fill, QColor(Qt::white));
    EXPECT_EQ(logo[3].Fill.rgb(), QColor("#263238").rgb());
    EXPECT_NEAR(logo[3].Fill.alphaF(), 0.5, 0.01);
    // Inline styles count too; a fill of none draws nothing.
    const QList<TSvgShape> leaf = SvgShapes(SvgFile("foglia.svg"));
    ASSERT_EQ(leaf.size(), 3);
    EXPECT_EQ(leaf[0].Fill.rgb(), QColor("#32cd32").rgb());
    EXPECT_EQ(leaf[1].Fill.alpha(), 0);
    // A class with no stylesheet behind it gives no colour, so the rectangle falls back to black.
    const QList<TSvgShape> plain = SvgShapes("<svg><rect x='1' y='2' width='3' height='4' class='none'/></svg>");
    ASSERT_EQ(plain.size(), 1);
    EXPECT_EQ(plain[0].Fill, QColor(Qt::black));
}

TEST(SvgShapes, ReadEveryElementsGeometry) {
    // Rectangles, circles, ellipses, points and path data with arcs, in their own coordinates.
    const QList<TSvgShape> logo = SvgShapes(SvgFile("logo.svg"));
    ASSERT_EQ(logo.size(), 4);
    EXPECT_EQ(logo[0].Path.boundingRect().toRect(), QRect(6, 4, 52, 52));  // circle 32,30 r 26
    EXPECT_EQ(logo[2].Path.boundingRect().toRect(), QRect(30, 6, 12, 22));  // polygon points
    EXPECT_EQ(logo[3].Path.boundingRect().toRect(), QRect(18, 58, 28, 4));  // rect
    const QList<TSvgShape> leaf = SvgShapes(SvgFile("foglia.svg"));
    EXPECT_EQ(leaf[2].Path.boundingRect().toRect(), QRect(35, 37, 10, 6));  // ellipse 40,40 5x3
    const QList<TSvgShape> heart = SvgShapes(SvgFile("cuore.svg"));
    ASSERT_EQ(heart.size(), 1);
    // The two arcs make the lobes: the top of the heart lies above its notch at 12,6.
    const QRectF b = heart[0].Path.boundingRect();
    // The arcs reach above y = 4, while the point (12, 4.5), in the notch between the lobes, stays
    // outside the shape.
    EXPECT_LT(b.top(), 4);
    EXPECT_NEAR(b.bottom(), 21, 0.2);
    EXPECT_TRUE(heart[0].Path.contains(QPointF(7, 9)));
    EXPECT_FALSE(heart[0].Path.contains(QPointF(12, 4.5)));
}

// A document with only a style, plain text and an svg with only an empty group all give empty
// results.
TEST(SvgShapes, TextWithoutDrawingElementsGivesNothing) {
    EXPECT_TRUE(NormalizeSvg("<svg xmlns='http://www.w3.org/2000/svg'><style>.a{fill:red}</style></svg>").isEmpty());
    EXPECT_TRUE(NormalizeSvg("not an svg").isEmpty());
    EXPECT_TRUE(SvgShapes("<svg><g/></svg>").isEmpty());
}

// The stored picture drops the circle's id, so it matches the normalised form of the same circle
// without one.
TEST(UiPath, FitsOneShapeAndHitTestsOnTheShapesOnly) {
    TuiPath path;
    path.resize(100, 100);
    path.SetDataSVG("<svg><circle id='c' cx='5' cy='5' r='5'/></svg>");
    ASSERT_EQ(path.Shapes().size(), 1);
    EXPECT_EQ(path.DataSVG().join('\n'), NormalizeSvg("<svg><circle cx='5' cy='5' r='5'/></svg>"));
    // One small circle fills the whole control.
    EXPECT_TRUE(path.PointInShapes(QPointF(50, 50)));
    EXPECT_TRUE(path.PointInShapes(QPointF(50, 3)));
    EXPECT_FALSE(path.PointInShapes(QPointF(4, 4)));
    // Several shapes keep their common coordinates: two circles side by side stay apart.
    path.SetDataSVG("<svg><circle cx='10' cy='10' r='10'/><circle cx='50' cy='10' r='10'/></svg>");
    path.resize(120, 40);
    EXPECT_TRUE(path.PointInShapes(QPointF(15, 20)));
    EXPECT_FALSE(path.PointInShapes(QPointF(60, 20)));
    EXPECT_TRUE(path.PointInShapes(QPointF(105, 20)));
}

// The resource path is given without the ":/" prefix, and a path that does not exist makes
// LoadFromFile return false.
TEST(UiPath, LoadsFromAFileOrAResource) {
    InitKitGalleryResources();
    TuiPath path;
    EXPECT_TRUE(path.LoadFromResource("gallery/svg/logo.svg"));
    EXPECT_EQ(path.Shapes().size(), 4);
    EXPECT_FALSE(path.LoadFromFile("/nonexistent/picture.svg"));
}

// The 10x10 square is fitted into 40x20 as a centred 20x20 square, x 10..30, so x = 2 is
// transparent. After SetColor the centre is expected blue, and with AutoFillImage the image covers
// the sides too, so x = 2 turns blue.
TEST(WsImage, DrawsTheShapesRecolouredAndCoversWhenAsked) {
    TwsImage img;
    img.resize(40, 20);
    img.SetDataSVG("<svg><rect x='0' y='0' width='10' height='10' fill='#ff0000'/></svg>");
    QImage shown = img.grab().toImage();
    // Fitted: a square in the middle, nothing at the sides.
    EXPECT_EQ(QColor(shown.pixel(20, 10)).rgb(), QColor(Qt::red).rgb());
    EXPECT_EQ(qAlpha(img.Bitmap().pixel(2, 10)), 0);
    img.SetColor(0xFF0000FF);
    shown = img.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(20, 10)).rgb(), QColor(Qt::blue).rgb());
    img.SetAutoFillImage(true);
    shown = img.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(2, 10)).rgb(), QColor(Qt::blue).rgb());
}

} // namespace
