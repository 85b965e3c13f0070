#pragma once
// TuiVideo: a video from a file or an address, played inside the control,
// optionally looping; tells when it starts and ends, and shows (and tells)
// a clear error when the video cannot be played.
#include "ui/kit/MediaPlayer.h"

class TuiVideo : public TMediaPlayerControl {
    Q_OBJECT
    Q_PROPERTY(QString FileNameOrUrl READ FileNameOrUrl WRITE SetFileNameOrUrl)
    Q_PROPERTY(bool Loop READ Loop WRITE SetLoop)
public:
    Q_INVOKABLE explicit TuiVideo(QWidget* parent = nullptr);

    QString FileNameOrUrl() const { return FFileName; }
    void SetFileNameOrUrl(const QString& nameOrUrl);
    bool Loop() const { return FLoop; }
    void SetLoop(bool on) { FLoop = on; }

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Empty while nothing went wrong.
    QString ErrorText() const { return FError; }

    TNotifyEvent OnVideoStart;
    TNotifyEvent OnVideoEnd;
    std::function<void(QObject* sender, const QString& error)> OnVideoError;

protected:
    void Paint(QPainter& painter) override;

private:
    void Fail(const QString& error);

    TMediaPlayer* FMedia = nullptr;
    QString FFileName;
    bool FLoop = false;
    bool FStarted = false;
    QString FError;
};
