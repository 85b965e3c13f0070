#pragma once
// TMediaPlayer: plays a file or address (play, stop, current time, duration,
// end event); TMediaPlayerControl shows its video inside a control.
#include "ui/kit/Control.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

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
    QMediaPlayer* Player() const { return FPlayer; }

    TNotifyEvent OnEnd;
    std::function<void(QObject* sender, const QString& error)> OnError;

private:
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

private:
    QVideoWidget* FVideo = nullptr;
    TMediaPlayer* FPlayer = nullptr;
};
