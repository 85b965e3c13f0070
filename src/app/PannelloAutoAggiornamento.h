#pragma once
// The full-window panel shown while the program updates itself: both
// versions over the brand's picture and a progress ring.
#include <QPixmap>
#include <QString>
#include <QWidget>

class TPannelloAutoAggiornamento : public QWidget {
    Q_OBJECT
public:
    explicit TPannelloAutoAggiornamento(QWidget* parent = nullptr);

    void ImpostaVersioni(const QString& attuale, const QString& nuova);
    // Percentage shown in the ring; negative shows an empty ring without text.
    void ImpostaProgresso(int percentuale);

    QString TestoVersioneVecchia() const { return FVecchia; }
    QString TestoVersioneNuova() const { return FNuova; }
    QString TestoPercentuale() const { return FPercentuale < 0 ? QString() : QString::number(FPercentuale) + u'%'; }
    // End angle of the arc, in degrees from the top.
    qreal AngoloFinale() const { return FPercentuale < 0 ? 0 : FPercentuale * 360.0 / 100.0; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void CaricaImmagine();

    QPixmap FImmagine;
    bool FImmagineCaricata = false;
    QString FVecchia;
    QString FNuova;
    int FPercentuale = -1;
};
