#pragma once
// TMediaPlayer: plays a file or address (play, stop, current time, duration,
// end event); TMediaPlayerControl paints its video frames inside a control
// (painted by the control itself, so it shows on every platform and in grabs).
// Built on Qt Multimedia where it exists (MediaPlayer.cpp); elsewhere
// (MediaPlayerSenzaMotore.cpp) nothing plays: the control shows the video's
// poster and its link, which opens the video in the user's player.
#include "ui/kit/Control.h"

#include <QImage>
#include <QObject>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

class TMediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit TMediaPlayer(QObject* parent = nullptr);

    QString FileName() const { return FFileName; }
    // A local file name or a URL.
    void SetFileName(const QString& nameOrUrl);
    void Play();
    void Stop();
    void Pause();
    bool IsPlaying() const;
    // Seconds.
    qreal CurrentTime() const;
    void SetCurrentTime(qreal seconds);
    qreal Duration() const;
    qreal Volume() const;
    void SetVolume(qreal v);

    TNotifyEvent OnStart;
    TNotifyEvent OnEnd;
    // The source is no video the engine can read.
    TNotifyEvent OnUnplayable;
    std::function<void(QObject* sender, const QString& error)> OnError;

private:
    friend class TMediaPlayerControl;
    QMediaPlayer* FPlayer = nullptr;
    QAudioOutput* FAudio = nullptr;
    QString FFileName;
};

class TMediaPlayerControl : public TControl {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TMediaPlayerControl(QWidget* parent = nullptr);
    void SetMediaPlayer(TMediaPlayer* player);
    TMediaPlayer* MediaPlayer() const { return FPlayer; }
    // The last frame shown (empty before the first one).
    QImage Frame() const { return FFrame; }
    int FramesShown() const { return FFrames; }
    // A still of the video, shown until its first frame (and for good where nothing plays).
    QImage Poster() const { return FPoster; }
    void SetPoster(const QImage& poster) {
        FPoster = poster;
        update();
    }

protected:
    void Paint(QPainter& painter) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QVideoSink* FSink = nullptr;
    TMediaPlayer* FPlayer = nullptr;
    QImage FFrame;
    QImage FPoster;
    int FFrames = 0;
};
