#pragma once
// Readability of what a window shows: every text against the background it is
// drawn on, and the share of a picture that stands out from its background.
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class QImage;
class QWidget;

// Contrast ratio of two colours (1 = the same, 21 = black on white).
double Contrasto(const QColor& a, const QColor& b);

struct TestoPocoLeggibile {
    QString nome;
    QString testo;
    double contrasto = 0;
};
// The shown texts of `finestra` (controls with "Text" and "FontColor") whose
// colour has less than `minimo` contrast with the background under them.
QList<TestoPocoLeggibile> TestiPocoLeggibili(QWidget* finestra, double minimo = 3.0);
// Readable form for a test message.
QString Descrivi(const QList<TestoPocoLeggibile>& testi);

// Share of the visible pixels of `immagine` within `zona` (all of it when empty)
// that have at least `minimo` contrast with `sfondo`.
double QuotaLeggibile(const QImage& immagine, const QColor& sfondo, QRect zona = {}, double minimo = 3.0);
