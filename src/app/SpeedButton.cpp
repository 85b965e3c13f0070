/*
 * Builds one tab of a fixed 184 by 45 size from two icon images stacked in the same rectangle and
 * a caption to their right. The picture shows by default and the vector path starts hidden until
 * UsaPercorso swaps them. All three parts have hit testing turned off, so only the button itself
 * takes the pointer.
 */
#include "app/SpeedButton.h"

#include "ui/kit/Accessibilita.h"
#include "ui/kit/Image.h"
#include "ui/kit/ResourcePicture.h"
#include "ui/kit/Text.h"

namespace {
constexpr QSize kTab(184, 45);
const QRect kRettangoloIcona(16, 11, 24, 24);
}  // namespace

// Delegates with every name empty, so no picture is loaded and each part's object name is just its
// prefix, such as "img" and "imgSD".
TSpeedButton::TSpeedButton(QWidget* parent) : TSpeedButton(parent, {}, {}, {}, {}, {}) {}

TSpeedButton::TSpeedButton(QWidget* parent, const QString& name, const QString& caption, const QString& nomeDidascalia,
                           const QString& nomeIcona, const QString& risorsaIcona)
    : TControl(parent) {
    setObjectName(name);
    resize(kTab);
    setCursor(Qt::PointingHandCursor);
    RendiOperabile(this, QAccessible::PageTab);

    FImmagine = new TImage(this);
    FImmagine->setObjectName(QStringLiteral("img") + nomeIcona + QStringLiteral("SD"));
    FImmagine->setGeometry(kRettangoloIcona);
    FPercorso = new TImage(this);
    FPercorso->setObjectName(QStringLiteral("img") + nomeIcona);
    FPercorso->setGeometry(kRettangoloIcona);
    // With no resource name neither image loads. The path image's resource is the same name with
    // "Path" appended.
    if (!risorsaIcona.isEmpty()) {
        FImmagine->LoadFromFile(ResourcePicturePath(risorsaIcona));
        FPercorso->LoadFromFile(ResourcePicturePath(risorsaIcona + QStringLiteral("Path")));
    }
    FPercorso->hide();

    FDidascalia = new TText(this);
    FDidascalia->setObjectName(QStringLiteral("tx") + nomeDidascalia);
    FDidascalia->SetText(caption);
    QFont f(QStringLiteral("Calibri"));
    f.setPixelSize(18);
    FDidascalia->setFont(f);
    FDidascalia->SetFontColor(Qt::white);
    FDidascalia->SetHorzAlign(taLeading);
    FDidascalia->SetVertAlign(taCenter);
    // The caption starts 52 pixels in, past the icon's right edge at 16 + 24 = 40, and fills the
    // rest: 184 - 52 = 132 wide, the full 45 high.
    FDidascalia->setGeometry(52, 0, kTab.width() - 52, kTab.height());
    for (TControl* part : {static_cast<TControl*>(FImmagine), static_cast<TControl*>(FPercorso),
                           static_cast<TControl*>(FDidascalia)})
        part->SetHitTest(false);
}

// Exactly one of the two images ends up visible. The tint is applied to the path even when it is
// being hidden.
void TSpeedButton::UsaPercorso(bool vettoriale, const QColor& colore) {
    FImmagine->setVisible(!vettoriale);
    FPercorso->setVisible(vettoriale);
    FPercorso->SetTintColor(colore);
}
