#pragma once
// TCampoDati: one field of the data-collection forms: its label, the input
// (a line edit or a drop-down list) on a background rectangle that doubles
// as the red marker of a failed check, and an optional line under it.
#include "pages/ValoriRaccolta.h"
#include "ui/kit/Layout.h"

class QComboBox;
class QLineEdit;
class TRectangle;
class TText;

class TCampoDati : public TLayout {
    Q_OBJECT
public:
    enum TInput { inEdit, inLista };
    TCampoDati(QWidget* parent, const QString& name, const QString& etichetta, TInput input = inEdit);

    TText* txEtichetta = nullptr;
    TRectangle* RectangleStyleSfondo = nullptr;  // the marker
    QLineEdit* Edit = nullptr;                   // inEdit
    QComboBox* Lista = nullptr;                  // inLista
    TText* txSotto = nullptr;                    // made by SetSotto
    TText* txDestra = nullptr;                   // made by SetApri or SetUnita

    QString Etichetta() const;
    QString Testo() const;
    void SetTesto(const QString& t);
    // Only these characters can be typed ("[0-9]", "[0-9A-Za-z]" ...).
    void SetFiltro(const QString& classeCaratteri);
    void SetPrompt(const QString& prompt);
    // A line under the input (the description of a code, a unit).
    void SetSotto(const QString& testo);
    // An open button at the input's right end, for lists that pop up.
    void SetApri(const std::function<void()>& apri);
    // A unit at the input's right end.
    void SetUnita(const QString& unita);

    // The field check of a send: the marker is cleared; a value that fails
    // marks it red, takes the focus and, with `messaggio` and a label, asks to
    // check the field; a value that passes is appended cleaned, with "|", to `record`.
    bool Verifica(int minimo, TVerificaCampo verifica, bool messaggio, QString& record);
    // The same for a list: an empty choice fails and the list drops down.
    bool VerificaScelta(QString& record);

    void Marca(bool rosso);
    bool isMarcato() const;
    // The widget that takes the focus.
    QWidget* Input() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disponi();
    void Segnala(bool messaggio);
};
