// The anchor of bench/start.sh: a bare Qt window, the same size as the
// client's, built with the same compiler and flags.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.resize(1024, 700);
    finestra.show();
    return app.exec();
}
