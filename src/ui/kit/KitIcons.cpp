/*
 * Builds each kit icon as SVG text from a table of stroke-only path data on a 24-unit view box,
 * stroked in white with round caps and joins. KitIconImage can also rasterise the icon into a
 * square image through QSvgRenderer. Unknown names give an empty result at both steps, because
 * KitIconImage relies on KitIconSvg to reject them.
 */
#include "ui/kit/KitIcons.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Path data of each icon (stroke only, round caps and joins).
const QHash<QString, const char*>& IconPaths() {
    // A function-local static, built on first use and shared by every later call.
    static const QHash<QString, const char*> paths{
        {"ico_Ok", "M5 12.5l4.5 4.5L19 7.5"},
        {"ico_Cancel", "M6.5 6.5l11 11M17.5 6.5l-11 11"},
        {"ico_AddNew", "M12 3.5a8.5 8.5 0 1 0 0 17a8.5 8.5 0 1 0 0-17M12 8v8M8 12h8"},
        {"ico_Delete", "M4.5 6.5h15M9.5 6.5V4h5v2.5M6.5 6.5l1 13h9l1-13M10 10v6M14 10v6"},
        {"ico_Print", "M7 9V3.5h10V9M7 17H4.5v-7a1 1 0 0 1 1-1h13a1 1 0 0 1 1 1v7H17M7 14h10v6.5H7z"},
        {"ico_Exit", "M14 4H6v16h8M10.5 12H20M16.5 8.5L20 12l-3.5 3.5"},
        {"ico_Search", "M10.5 4a6.5 6.5 0 1 0 0 13a6.5 6.5 0 1 0 0-13M15.5 15.5L20 20"},
        {"ico_PlusNew", "M12 5v14M5 12h14"},
        {"ico_Plus", "M12 5v14M5 12h14"},
        {"ico_Clear", "M8 5h11v14H8l-5-7zM11 9.5l5 5M16 9.5l-5 5"},
        {"ico_Key", "M8 10.5a4 4 0 1 0 0 0.01M11.5 12.5H20M17 12.5v3M20 12.5v2.5"},
        {"ico_Refresh", "M19 12a7 7 0 1 1-2.1-5M19 4.5V8h-3.5"},
        {"ico_Reset", "M5 12a7 7 0 1 0 2.1-5M5 4.5V8h3.5"},
        {"ico_Mail", "M3.5 6h17v12h-17zM3.5 6.5l8.5 6.5l8.5-6.5"},
        {"ico_Share", "M17.5 4.5a2.5 2.5 0 1 0 0.01 0M6.5 9.5a2.5 2.5 0 1 0 0.01 0M17.5 14.5a2.5 2.5 0 1 0 0.01 0M8.7 10.8l6.6-3.6M8.7 13.2l6.6 3.6"},
        {"ico_Settings", "M4 7h9M17 7h3M4 17h3M11 17h9M15 4.5v5M9 14.5v5"},
        {"ico_Back", "M19 12H5M11 6l-6 6l6 6"},
        {"ico_Edit", "M4 20l1-4.5L15.5 5l3.5 3.5L8.5 19zM13.5 7l3.5 3.5"},
        {"ico_Keyboard", "M3 6.5h18v11H3zM6.5 10h1M10 10h1M13.5 10h1M17 10h1M8 14h8"},
        {"ico_Calculator", "M6 3.5h12v17H6zM8.5 6.5h7v3h-7zM9 13h.01M12 13h.01M15 13h.01M9 16.5h.01M12 16.5h.01M15 16.5h.01"},
        {"ico_Barcode", "M4 5v14M7 5v14M10.5 5v14M13 5v14M16.5 5v14M20 5v14"},
        {"ico_QrCode", "M4 4h6v6H4zM14 4h6v6h-6zM4 14h6v6H4zM14 14h2v2h-2zM18 18h2v2h-2zM14 18h2M18 14h2"},
        {"ico_ArrowUp", "M12 19V5M6 11l6-6l6 6"},
        {"ico_ArrowDown", "M12 5v14M6 13l6 6l6-6"},
        {"ico_ArrowRight", "M5 12h14M13 6l6 6l-6 6"},
        {"ico_ArrowLeft", "M19 12H5M11 6l-6 6l6 6"},
        {"ico_Sorting", "M7 4v16M4 17l3 3l3-3M17 20V4M14 7l3-3l3 3"},
        {"ico_SortingAZ", "M4 10l3-6l3 6M5 8h4M4 14h6l-6 6h6M17 4v16M14 17l3 3l3-3"},
        {"ico_SortUp", "M12 19V5M6 11l6-6l6 6"},
        {"ico_SortDown", "M12 5v14M6 13l6 6l6-6"},
        {"ico_SortRight", "M5 12h14M13 6l6 6l-6 6"},
        {"ico_SortLeft", "M19 12H5M11 6l-6 6l6 6"},
        {"ico_MoveUp", "M5 4h14M12 20V9M7 13l5-5l5 5"},
        {"ico_MoveDown", "M5 20h14M12 4v11M7 11l5 5l5-5"},
        {"ico_Menu", "M4 6.5h16M4 12h16M4 17.5h16"},
        {"ico_Expand", "M6 9l6 6l6-6"},
        {"ico_Collapse", "M6 15l6-6l6 6"},
        {"ico_MenuVertical", "M12 5h.01M12 12h.01M12 19h.01"},
    };
    return paths;
}

} // namespace

QByteArray KitIconSvg(const QString& name) {
    // The null default marks an unknown name.
    const char* d = IconPaths().value(name, nullptr);
    if (!d) return {};
    // These two icons draw dots as near-zero-length segments, which round caps turn into circles
    // as wide as the stroke, so they get a thicker stroke.
    const bool dots = name == QLatin1String("ico_MenuVertical") || name == QLatin1String("ico_Calculator");
    // White strokes let callers recolour the icon, for example with FillImageWithColor, which
    // replaces the colour and keeps the alpha.
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" width=\"24\" height=\"24\">"
                      "<path d=\"") + d + "\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"" + (dots ? "2.6" : "2")
           + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/></svg>";
}

QImage KitIconImage(const QString& name, int size) {
    const QByteArray svg = KitIconSvg(name);
    // A size of zero or less gives an empty image, not a zero-sized one.
    if (svg.isEmpty() || size <= 0) return {};
    QSvgRenderer r(svg);
    // The image starts fully transparent, so only the strokes carry alpha.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The renderer scales the 24-unit view box to the whole image: at size 48 the scale is 2, so a
    // 2-unit stroke is 4 pixels wide.
    r.render(&p);
    return img;
}
