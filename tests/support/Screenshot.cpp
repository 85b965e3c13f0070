/*
 * Renders the widget and saves it as a PNG in the build folder's screenshots directory, creating
 * that directory.
 */
#include "support/Screenshot.h"

#include "support/TempHome.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

void SalvaScreenshot(QWidget* widget, const QString& name) {
    const QString dir = BuildDir() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    widget->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}
