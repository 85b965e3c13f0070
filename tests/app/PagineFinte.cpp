/*
 * Builds the two test pages: a borderless main page with three white rounded cards, one per
 * application row, and a white rounded overlay form with a bold title. A local helper makes every
 * label with a Calibri font at a pixel size, a colour and a fixed position inside its parent card
 * or page.
 */
#include "PagineFinte.h"

#include "ui/kit/Text.h"

namespace {

TText* Testo(QWidget* parent, const QString& text, int px, QColor color, QRect geometry, bool bold = false) {
    auto* t = new TText(parent);
    t->SetText(text);
    QFont f(QStringLiteral("Calibri"));
    f.setPixelSize(px);
    f.setBold(bold);
    t->setFont(f);
    t->SetFontColor(color);
    t->setGeometry(geometry);
    return t;
}

}  // namespace

TPaginaFinta::TPaginaFinta(QWidget* parent) : TPaginaBase(parent) {
    SetFill(0);
    SetStroke(0);
    // Each row is name, installed version and available version; the middle row has the two equal,
    // the other two have a newer one available.
    const char* righe[][3] = {{"Kwil Gestionale", "21.04", "21.05"},
                              {"Drux Magazzino", "19.12", "19.12"},
                              {"Pervo Cassa", "20.07", "20.09"}};
    for (const auto& r : righe) {
        auto* card = new TRectangle(this);
        card->SetFill(0xFFFFFFFF);
        card->SetStroke(0);
        card->SetRadius(12);
        card->resize(400, 84);
        card->SetMargins(QMargins(28, 20, 28, 0));
        card->SetAlign(alTop);
        Testo(card, QString::fromLatin1(r[0]), 20, QColor(0x1B, 0x40, 0x5D), QRect(20, 14, 380, 26), true);
        Testo(card, QStringLiteral("installata %1   ·   disponibile %2").arg(QLatin1String(r[1]), QLatin1String(r[2])),
              14, QColor(0x6B, 0x7A, 0x88), QRect(20, 44, 380, 22));
    }
}

TModuloFinto::TModuloFinto(QWidget* parent) : TPaginaBase(parent) {
    SetFill(0xFFFFFFFF);
    SetStroke(0);
    SetRadius(16);
    auto* titolo = Testo(this, QStringLiteral("Raccolta dati"), 24, QColor(0x1B, 0x40, 0x5D), QRect(32, 26, 400, 34), true);
    titolo->SetHitTest(false);
}
