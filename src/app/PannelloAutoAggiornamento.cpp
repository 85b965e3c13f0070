/*
 * Draws the update panel: the whole window is dimmed, and a 455 x 220 card is centred on it,
 * showing the style's picture or a plain white rounded card. The card carries both version texts
 * with an arrow between them, a progress ring and a fixed caption. ImpostaVersioni and
 * ImpostaProgresso only store their values and ask for a repaint. paintEvent loads the picture on
 * its first run and draws everything in card-relative coordinates.
 */
#include "app/PannelloAutoAggiornamento.h"

#include "common/Contesto.h"
#include "ui/kit/BloccoDietro.h"
#include "ui/kit/ResourcePicture.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QSize kImmagine(455, 220);
const QColor kTesto(0x35, 0x35, 0x35);
const QColor kGrigio(0x80, 0x80, 0x80);

// Sizes are in the window's design units, which are pixels.
QFont Carattere(int pixel, bool grassetto = false) {
    QFont f(QStringLiteral("Calibri"));
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    return f;
}

}  // namespace

TPannelloAutoAggiornamento::TPannelloAutoAggiornamento(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("rLoadingAggiornamento"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    hide();
    // Both calls come before the panel is shown, so it starts hidden until MostraAutoAggiornamento
    // places and raises it.
    BloccaDietro(this);
}

void TPannelloAutoAggiornamento::ImpostaVersioni(const QString& attuale, const QString& nuova) {
    FVecchia = tr("versione %1").arg(attuale);
    FNuova = tr("versione %1").arg(nuova);
    update();
}

void TPannelloAutoAggiornamento::ImpostaProgresso(int percentuale) {
    FPercentuale = percentuale;
    update();
}

// Rendered when the panel first paints: most starts never show it.
void TPannelloAutoAggiornamento::CaricaImmagine() {
    if (FImmagineCaricata) return;
    FImmagineCaricata = true;
    const QString risorsa = Contesto().AppStyle.RisorsaAutoAggiornamento;
    // The flag is set before loading, so a failed load is not tried again at each paint. If the
    // style's picture fails, the default resource is used; if that fails too, FImmagine stays null
    // and paintEvent draws the white card instead.
    if (!LoadResourcePicture(risorsa, FImmagine)) LoadResourcePicture(QStringLiteral("AutoAggiornamento"), FImmagine);
}

void TPannelloAutoAggiornamento::paintEvent(QPaintEvent*) {
    CaricaImmagine();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A translucent black fill over the whole panel dims the window under it.
    p.fillRect(rect(), QColor::fromRgba(0x90000000));

    // The card is centred by halving the spare room: in a 1000 x 600 window its top-left lands at
    // (272, 190).
    const QRect card(QPoint((width() - kImmagine.width()) / 2, (height() - kImmagine.height()) / 2), kImmagine);
    if (!FImmagine.isNull()) {
        p.drawPixmap(card, FImmagine);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(card, 14, 14);
    }
    p.translate(card.topLeft());

    p.setPen(kGrigio);
    p.setFont(Carattere(14));
    p.drawText(QRect(8, 119, 97, 22), Qt::AlignRight | Qt::AlignVCenter, FVecchia);
    p.setPen(kTesto);
    p.setFont(Carattere(14, true));
    p.drawText(QRect(135, 119, 142, 22), Qt::AlignLeft | Qt::AlignVCenter, FNuova);

    // The arrow between the two versions.
    QPainterPath freccia;
    freccia.moveTo(112, 123);
    freccia.lineTo(127, 130);
    freccia.lineTo(112, 137);
    p.setPen(QPen(QColor(0x41, 0xA9, 0xE0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(freccia);

    // The 40 x 40 ring at (16, 164) is inset by half the 3-pixel pen, so the stroke stays inside
    // that square.
    const QRectF cerchio(16 + 1.5, 164 + 1.5, 40 - 3, 40 - 3);
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 3));
    p.drawEllipse(cerchio);
    // With zero or negative progress only the grey ring is drawn.
    if (AngoloFinale() > 0) {
        p.setPen(QPen(QColor::fromRgba(0xFF41A9E0), 3, Qt::SolidLine, Qt::RoundCap));
        // Qt takes angles in sixteenths of a degree, starting at 90 (the top); the negative span
        // runs clockwise, so 25% gives 90 degrees, which is -1440.
        p.drawArc(cerchio, 90 * 16, -qRound(AngoloFinale() * 16));
    }
    p.setPen(kGrigio);
    p.setFont(Carattere(10));
    p.drawText(cerchio, Qt::AlignCenter, TestoPercentuale());
    p.setFont(Carattere(14));
    p.drawText(QRect(62, 170, 380, 26), Qt::AlignLeft | Qt::AlignVCenter, tr("aggiornamento in corso . . ."));
}
