/*
 * TMediaPlayer wraps QMediaPlayer and its audio output, turning media status, playback state and
 * error signals into the kit's optional callback fields. TMediaPlayerControl gets frames through a
 * QVideoSink it owns and paints them itself. A control is attached with SetMediaPlayer, which
 * points the player's video output at the control's sink. Until a frame arrives the control shows
 * its poster on a black ground. Times cross the interface in seconds while QMediaPlayer uses
 * milliseconds.
 */
#include "ui/kit/MediaPlayer.h"

#include "ui/kit/Image.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// Runs before the first multimedia object, which fixes the backend for the process.
void ChooseMediaBackend() {
#ifdef Q_OS_LINUX
    // The FFmpeg backend decodes with the libraries the Qt package brings;
    // the GStreamer one needs plugin packages that a machine may lack (and
    // crashes without them).
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#endif
}

} // namespace

TMediaPlayer::TMediaPlayer(QObject* parent) : QObject(parent) {
    // Both constructors call this because either may create the first multimedia object.
    ChooseMediaBackend();
    FPlayer = new QMediaPlayer(this);
    FAudio = new QAudioOutput(this);
    FPlayer->setAudioOutput(FAudio);
    // Each callback fires only when it is set; end of media and invalid media map to separate
    // events.
    connect(FPlayer, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia && OnEnd) OnEnd(this);
        if (s == QMediaPlayer::InvalidMedia && OnUnplayable) OnUnplayable(this);
    });
    connect(FPlayer, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
        if (s == QMediaPlayer::PlayingState && OnStart) OnStart(this);
    });
    connect(FPlayer, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        if (OnError) OnError(this, text);
    });
}

void TMediaPlayer::SetFileName(const QString& nameOrUrl) {
    FFileName = nameOrUrl;
    // An existing path becomes a local file URL; anything else is parsed as a URL as given.
    const QUrl url = QFileInfo::exists(nameOrUrl) ? QUrl::fromLocalFile(nameOrUrl) : QUrl(nameOrUrl);
    FPlayer->setSource(url);
}

void TMediaPlayer::Play() { FPlayer->play(); }
void TMediaPlayer::Stop() { FPlayer->stop(); }
void TMediaPlayer::Pause() { FPlayer->pause(); }
bool TMediaPlayer::IsPlaying() const { return FPlayer->playbackState() == QMediaPlayer::PlayingState; }
qreal TMediaPlayer::CurrentTime() const { return FPlayer->position() / 1000.0; }
// Seconds to milliseconds, truncated: 1.2345 s seeks to 1234 ms.
void TMediaPlayer::SetCurrentTime(qreal seconds) { FPlayer->setPosition(qint64(seconds * 1000)); }
qreal TMediaPlayer::Duration() const { return FPlayer->duration() / 1000.0; }
qreal TMediaPlayer::Volume() const { return FAudio->volume(); }
// QAudioOutput takes a float volume from 0 to 1.
void TMediaPlayer::SetVolume(qreal v) { FAudio->setVolume(float(v)); }

TMediaPlayerControl::TMediaPlayerControl(QWidget* parent) : TControl(parent) {
    ChooseMediaBackend();
    resize(320, 180);
    FSink = new QVideoSink(this);
    connect(FSink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (!frame.isValid()) return;
        // The frame becomes an image that Paint can draw, and the counter lets callers check that
        // frames arrive.
        FFrame = frame.toImage();
        ++FFrames;
        update();
    });
}

void TMediaPlayerControl::SetMediaPlayer(TMediaPlayer* player) {
    // The sink is taken off the previous player before it is given to the new one, so it does not
    // stay set on the old player.
    if (FPlayer) FPlayer->FPlayer->setVideoSink(nullptr);
    FPlayer = player;
    if (FPlayer) FPlayer->FPlayer->setVideoSink(FSink);
}

void TMediaPlayerControl::Paint(QPainter& p) {
    p.fillRect(rect(), Qt::black);
    // The latest frame takes precedence over the poster.
    const QImage& immagine = FFrame.isNull() ? FPoster : FFrame;
    if (immagine.isNull()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fitted with its aspect kept and centred, so the black fill shows as bars.
    p.drawImage(WrapRect(QSizeF(immagine.size()), QRectF(rect()), iwFit), immagine);
}

// Only forwards to TControl.
void TMediaPlayerControl::mouseReleaseEvent(QMouseEvent* event) { TControl::mouseReleaseEvent(event); }
