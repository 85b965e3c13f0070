#pragma once
// TAniIndicator: the activity indicator (a turning arc on a faint ring) that
// hosts show while a page waits for a long task.
#include "ui/kit/Control.h"

#include <QColor>
#include <QTimer>

class TAniIndicator : public TControl {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TAniIndicator(QWidget* parent = nullptr);

    bool Running() const { return FTimer.isActive(); }
    void SetRunning(bool on);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& c) { FColor = c; update(); }

protected:
    void Paint(QPainter& painter) override;

private:
    QTimer FTimer;
    QColor FColor = QColor(0xF2, 0xF2, 0xF2);
    int FAngle = 0;
};
