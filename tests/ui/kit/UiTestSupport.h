#pragma once
// Helpers of the kit's GUI tests: screenshots under build/screenshots/, real
// mouse events sent through the application, and waiting with events running.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

inline QString ScreenshotPath(const QString& name) {
    const QString dir = qEnvironmentVariable("QV_BUILD_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name + ".png";
}

inline bool SaveScreenshot(QWidget* w, const QString& name) { return w->grab().save(ScreenshotPath(name)); }

// Mouse events in the coordinates of `w`, delivered as the window system would.
inline void Press(QWidget* w, QPoint p) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p); }
inline void Release(QWidget* w, QPoint p) { QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p); }
inline void MoveTo(QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
inline void Tap(QWidget* w, QPoint p) {
    Press(w, p);
    Release(w, p);
}

inline void WaitMs(int ms) { QTest::qWait(ms); }
