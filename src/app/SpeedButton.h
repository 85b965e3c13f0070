#pragma once
// TSpeedButton: a tab of the main window's tab bar: an icon (a picture or a
// vector path, by brand) and a caption.
#include "ui/kit/Control.h"

class TImage;
class TText;

class TSpeedButton : public TControl {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TSpeedButton(QWidget* parent = nullptr);
    // `nome` gives the names of the parts: "tx" + caption name, "img" + icon name (+ "SD" for the picture).
    TSpeedButton(QWidget* parent, const QString& name, const QString& caption, const QString& nomeDidascalia,
                 const QString& nomeIcona, const QString& risorsaIcona);

    TText* Didascalia() const { return FDidascalia; }
    TImage* Immagine() const { return FImmagine; }
    TImage* Percorso() const { return FPercorso; }
    // Vector icon (filled with `colore`) instead of the picture.
    void UsaPercorso(bool vettoriale, const QColor& colore);

private:
    TText* FDidascalia = nullptr;
    TImage* FImmagine = nullptr;
    TImage* FPercorso = nullptr;
};
