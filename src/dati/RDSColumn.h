#pragma once
#include "dati/RDSType.h"

#include <QObject>
#include <QString>

// One named, typed column of a record list.
class TRDSColumn {
public:
    int Index = 0;  // place in the list, from 0
    TRDSType RDSType = rdsString;
    QString RDSName;  // normalised: see NormalizzaNomeColonna
    QString Caption;  // the name as given
    // Display format: for numbers "0.00" / "#,##0.00" style (decimals after
    // ".", "," groups thousands), for dates a QDateTime format ("dd/MM/yyyy").
    QString VFormat;
    float HeWidth = 100;
    bool Available = true;
    bool Visible = true;
    Qt::Alignment TextAlign = Qt::AlignLeft;
    Qt::Alignment HeaderAlign = Qt::AlignLeft;
    // The template's control that shows this column in the visual binding.
    QObject* MainValue = nullptr;
};

// Upper-cased, keeping Latin letters, "_" and digits except in first place.
QString NormalizzaNomeColonna(const QString& nome);
// Numbers right, dates centred, the rest left.
Qt::Alignment AllineamentoTipoRDS(TRDSType tipo);
