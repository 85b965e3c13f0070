// kit-gallery: every kit control and a bound list of each kind, for looking
// at the kit by eye. --page 2 opens the page of the other controls; with
// --screenshot FILE it saves a picture and exits.
#include "ui/gallery/KitGallery.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyKitFont();
    TKitGallery gallery;
    gallery.setWindowTitle("Quorvane — kit");
    gallery.show();
    const QStringList args = app.arguments();
    if (const int page = args.indexOf("--page"); page > 0 && page + 1 < args.size())
        gallery.ShowPage(args[page + 1].toInt() - 1);
    const int at = args.indexOf("--screenshot");
    if (at > 0 && at + 1 < args.size()) {
        const QString file = args[at + 1];
        QTimer::singleShot(300, &app, [&gallery, file] {
            gallery.grab().save(file);
            QApplication::quit();
        });
    }
    return app.exec();
}
