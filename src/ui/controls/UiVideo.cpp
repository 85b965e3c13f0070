/*
 * Owns a kit media player and turns its callbacks into this control's start, end and error events.
 * A missing local file, a player error and an unplayable source all go through Fail. Fail stops
 * playback, logs the problem and records the message. Play then refuses to start, and Paint shows
 * the message until a new source is set.
 */
#include "ui/controls/UiVideo.h"

#include "common/Log.h"

#include <QFileInfo>
#include <QPainter>

TuiVideo::TuiVideo(QWidget* parent) : TMediaPlayerControl(parent) {
    FMedia = new TMediaPlayer(this);
    SetMediaPlayer(FMedia);
    FMedia->OnStart = [this](QObject*) {
        // OnVideoStart fires once per run. Repeated start callbacks and starts after an error are
        // ignored until Stop, the end or a new source clears FStarted.
        if (FStarted || !FError.isEmpty()) return;
        FStarted = true;
        if (OnVideoStart) OnVideoStart(this);
    };
    FMedia->OnEnd = [this](QObject*) {
        // Looping rewinds and replays without raising OnVideoEnd, so FStarted stays set and
        // OnVideoStart does not fire again.
        if (FLoop) {
            FMedia->SetCurrentTime(0);
            FMedia->Play();
            return;
        }
        FStarted = false;
        if (OnVideoEnd) OnVideoEnd(this);
    };
    FMedia->OnError = [this](QObject*, const QString& error) { Fail(error); };
    FMedia->OnUnplayable = [this](QObject*) {
        if (FError.isEmpty()) Fail(QStringLiteral(QT_TR_NOOP("formato non riconosciuto")));
    };
}

void TuiVideo::SetFileNameOrUrl(const QString& nameOrUrl) {
    FFileName = nameOrUrl;
    FError.clear();
    FStarted = false;
    // Anything containing "://" counts as an address and is not checked on disk. An empty name
    // clears the error and is passed on to the player.
    const bool remote = nameOrUrl.contains(QLatin1String("://"));
    if (!nameOrUrl.isEmpty() && !remote && !QFileInfo::exists(nameOrUrl)) {
        FMedia->SetFileName(QString());
        Fail(QStringLiteral(QT_TR_NOOP("file non trovato")));
        return;
    }
    // Some backends read the file here and report a bad one at once.
    FMedia->SetFileName(nameOrUrl);
    update();
}

void TuiVideo::Play() {
    // A source that failed stays failed until another one is set.
    if (FFileName.isEmpty() || !FError.isEmpty()) return;
    FMedia->Play();
}

void TuiVideo::Stop() {
    FMedia->Stop();
    FStarted = false;
}

bool TuiVideo::IsPlaying() const { return FMedia->IsPlaying(); }

void TuiVideo::Fail(const QString& error) {
    FError = error.isEmpty() ? QStringLiteral(QT_TR_NOOP("errore di riproduzione")) : error;
    FStarted = false;
    FMedia->Stop();
    Log(QStringLiteral("Video non riproducibile: ") + FFileName + QStringLiteral(" (") + FError + QStringLiteral(")"));
    update();
    if (OnVideoError) OnVideoError(this, FError);
}

void TuiVideo::Paint(QPainter& p) {
    TMediaPlayerControl::Paint(p);
    if (FError.isEmpty()) return;
    p.setPen(QColor(0xF7, 0x47, 0x46));
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
               tr("Impossibile riprodurre il video\n") + tr(FError.toUtf8().constData()));
}
