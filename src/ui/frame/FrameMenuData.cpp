#include "ui/frame/FrameMenuData.h"

#include "common/Log.h"
#include "ui/frame/FrameView.h"
#include "ui/kit/ClassRegistry.h"

#include <QMetaObject>
#include <stdexcept>

namespace {

// A page from the registry by name, else from the stored class; the object
// must be a widget with the page interface.
QWidget* CreaPagina(const QString& className, const QMetaObject* meta) {
    QObject* made = nullptr;
    if (IsControlClassRegistered(className)) made = CreateControl(className, nullptr);
    else if (meta && RegisterInvokableClass(meta)) made = CreateControl(QString::fromLatin1(meta->className()), nullptr);
    auto* page = qobject_cast<QWidget*>(made);
    if (!page || !FrameViewOf(page)) {
        delete made;
        return nullptr;
    }
    return page;
}

}  // namespace

TFrameMenuData::TFrameMenuData(const QString& title, const QString& viewClassName, const QMetaObject* viewClass,
                               TSwipeMenu* swipeMenu, TwsFrame* wsFrame)
    : Title(title), ViewClassName(viewClassName), ViewClass(viewClass), SwipeMenu(swipeMenu), wsFrame(wsFrame) {}

TFrameMenuData::~TFrameMenuData() {
    if (!FView) return;
    QWidget* page = FView;
    FView = nullptr;
    try {
        if (IFrameView* view = FrameViewOf(page)) view->ReleaseFrame();
    } catch (...) {
        LogEccezione(QStringLiteral("Rilascio della pagina"));
    }
    page->hide();
    // A page off the screen (detached while another shows) is handling no
    // event: it goes now, so that nothing of it (a web page, say) outlives
    // the event loop that a later deletion would need.
    if (!page->parent()) {
        delete page;
        return;
    }
    // Later, because the page may be the one whose event got it freed.
    page->deleteLater();
}

QWidget* TFrameMenuData::View() {
    if (FView) return FView;
    try {
        QWidget* page = CreaPagina(ViewClassName, ViewClass);
        if (!page) throw std::runtime_error("page class");
        page->hide();
        FView = page;
        FrameViewOf(page)->InitFrame(SwipeMenu, wsFrame);
    } catch (...) {
        Log(QStringLiteral("except"));
        if (FView) delete FView.data();
        FView = nullptr;
    }
    return FView;
}

IFrameView* TFrameMenuData::FrameView() const { return FrameViewOf(FView); }

QString TFrameMenuData::ViewTypeName() const {
    return FView ? QString::fromLatin1(FView->metaObject()->className()) : QString();
}

void RegistraClassePagina(const QMetaObject* meta) { RegisterInvokableClass(meta); }

bool isClassePaginaRegistrata(const QString& className) { return IsControlClassRegistered(className); }
