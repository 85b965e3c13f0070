// The media player where there is no media engine: nothing plays. The
// control shows the video's poster and its link; a click on it opens the
// video in the user's own player.
#include "ui/kit/MediaPlayer.h"

#include "common/Esecuzione.h"
#include "ui/kit/Image.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

TMediaPlayer::TMediaPlayer(QObject* parent) : QObject(parent) {}

// Only the name is stored. Paint shows it and a click passes it to ApriDocumento; the playback
// calls below do nothing, so IsPlaying is false and times read 0.
void TMediaPlayer::SetFileName(const QString& nameOrUrl) { FFileName = nameOrUrl; }
void TMediaPlayer::Play() {}
void TMediaPlayer::Stop() {}
void TMediaPlayer::Pause() {}
bool TMediaPlayer::IsPlaying() const { return false; }
qreal TMediaPlayer::CurrentTime() const { return 0; }
void TMediaPlayer::SetCurrentTime(qreal) {}
qreal TMediaPlayer::Duration() const { return 0; }
// The volume always reads 1, and SetVolume ignores its value.
qreal TMediaPlayer::Volume() const { return 1; }
void TMediaPlayer::SetVolume(qreal) {}

TMediaPlayerControl::TMediaPlayerControl(QWidget* parent) : TControl(parent) {
    resize(320, 180);
    // The hand cursor fits the release handler, which opens the video from any point inside the
    // control.
    setCursor(Qt::PointingHandCursor);
}

void TMediaPlayerControl::SetMediaPlayer(TMediaPlayer* player) {
    FPlayer = player;
    // Repaint, since the play sign and the link depend on the player's file name.
    update();
}

void TMediaPlayerControl::Paint(QPainter& p) {
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!FPoster.isNull()) p.drawImage(WrapRect(QSizeF(FPoster.size()), QRectF(rect()), iwFit), FPoster);
    const QString video = FPlayer ? FPlayer->FileName() : QString();
    // With no player or an empty name, only the black fill and the poster are drawn.
    if (video.isEmpty()) return;
    // A play sign over the poster, and the link under it.
    const qreal lato = qMin(width(), height()) / 4.0;
    const QPointF centro(width() / 2.0, height() / 2.0 - lato / 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(centro, lato / 2, lato / 2);
    p.setBrush(QColor(0, 0, 0, 200));
    const qreal t = lato / 5;
    p.drawPolygon(QPolygonF({centro + QPointF(-t * 0.7, -t), centro + QPointF(-t * 0.7, t), centro + QPointF(t, 0)}));
    // Names containing "://" are shown whole; local paths show only their file name.
    const QString nome = video.contains(QLatin1String("://")) ? video : QFileInfo(video).fileName();
    p.setPen(QColor(0x9C, 0xC8, 0xFF));
    QFont f = font();
    f.setUnderline(true);
    p.setFont(f);
    // The text starts 6 pixels under the circle: 78.75 + 22.5 + 6 gives 107 at 320 by 180, inside
    // 8-pixel side margins.
    const QRect sotto(8, int(centro.y() + lato / 2 + 6), width() - 16, height());
    p.drawText(sotto, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere,
               p.fontMetrics().elidedText(nome, Qt::ElideMiddle, sotto.width()));
}

void TMediaPlayerControl::mouseReleaseEvent(QMouseEvent* event) {
    TControl::mouseReleaseEvent(event);
    // Only a left-button release inside the control opens the video, so dragging off before
    // releasing cancels it.
    if (event->button() == Qt::LeftButton && FPlayer && rect().contains(event->position().toPoint()))
        ApriDocumento(FPlayer->FileName());
}
