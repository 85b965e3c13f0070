#include "common/ThreadGui.h"

#include <QCoreApplication>
#include <QThread>

namespace {

void EseguiProtetto(const std::function<void()>& passo) {
    try {
        passo();
    } catch (...) {
    }
}

}  // namespace

bool isThreadGui() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void EseguiInGui(const std::function<void()>& passo) {
    if (!passo) return;
    if (isThreadGui()) return EseguiProtetto(passo);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&passo] { EseguiProtetto(passo); },
                              Qt::BlockingQueuedConnection);
}
