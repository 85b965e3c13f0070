#pragma once
// TPopMenu: the small menu that drops from the top bar's logo area. A white
// body with entries of icon and text; a tap outside closes it.
#include "ui/kit/Rectangle.h"

#include <QPointer>

class TImage;
class TText;

// One 48-high entry: a 24 x 24 icon and a text.
class TPopMenuVoce : public TRectangle {
    Q_OBJECT
public:
    TPopMenuVoce(QWidget* parent, const QString& name, const QString& text, const QString& risorsaIcona);

    TText* Testo() const { return FTesto; }
    TImage* Icona() const { return FIcona; }

protected:
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // A caption that needs more lines than the row holds gets a smaller font.
    void AdattaTesto();

    TImage* FIcona = nullptr;
    TText* FTesto = nullptr;
};

class TPopMenu : public TRectangle {
    Q_OBJECT
public:
    explicit TPopMenu(QWidget* window);

    TPopMenuVoce* AggiungiVoce(const QString& name, const QString& text, const QString& risorsaIcona);
    const QList<TPopMenuVoce*>& Voci() const { return FVoci; }
    int VociVisibili() const;
    void SetColoreIcone(const QColor& c);

    bool IsOpen() const { return isVisible(); }
    void Popup();
    void ClosePopup();

    TNotifyEvent OnPopup;
    TNotifyEvent OnClosePopup;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QList<TPopMenuVoce*> FVoci;
    QPointer<TControl> FFuori;  // catches taps outside the menu
    QPointer<QWidget> FFocusPrima;
};
