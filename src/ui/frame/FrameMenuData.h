#pragma once
// One page hosted by a swipe menu or an overlay frame host: its title, the
// class it is made from, and the page itself, made on first access.
#include <QPointer>
#include <QString>
#include <QWidget>

class IFrameView;
class QMetaObject;
class TSwipeMenu;
class TwsFrame;

class TFrameMenuData {
public:
    TFrameMenuData(const QString& title, const QString& viewClassName, const QMetaObject* viewClass,
                   TSwipeMenu* swipeMenu, TwsFrame* wsFrame);
    // Frees the page (ReleaseFrame first).
    ~TFrameMenuData();
    TFrameMenuData(const TFrameMenuData&) = delete;
    TFrameMenuData& operator=(const TFrameMenuData&) = delete;

    QString Title;
    QString ViewClassName;
    const QMetaObject* ViewClass = nullptr;  // used when the name is not registered
    QPointer<QWidget> LayObj;                // where the page is shown, when not in the page layout
    TSwipeMenu* SwipeMenu = nullptr;
    TwsFrame* wsFrame = nullptr;

    // The page, made when there is none yet; none when it cannot be made
    // (the log then has the line "except").
    QWidget* View();
    // The page if it has been made, without making it.
    QWidget* ExistingView() const { return FView; }
    IFrameView* FrameView() const;
    // The page's class name, empty without a page.
    QString ViewTypeName() const;

private:
    QPointer<QWidget> FView;
};

// Registers a page class under its class name, so that hosts can make it from the name.
void RegistraClassePagina(const QMetaObject* meta);
template <class T>
void RegistraClassePagina() {
    RegistraClassePagina(&T::staticMetaObject);
}
// A registered page class of that name exists.
bool isClassePaginaRegistrata(const QString& className);
