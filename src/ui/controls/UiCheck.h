#pragma once
// TuiCheck: a check box whose state can be linked to a settings-file key.
#include "ui/controls/IniLink.h"

#include <QCheckBox>

class TuiCheck : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString IniItem READ IniItem WRITE SetIniItem)
public:
    Q_INVOKABLE explicit TuiCheck(QWidget* parent = nullptr);

    // Settings file and key the value is loaded from and saved to.
    TIniFile* IniAll = nullptr;
    QString IniSection = QStringLiteral("CONFIG");
    QString IniItem() const { return FIniItem; }
    void SetIniItem(const QString& key) { FIniItem = key; }
    // Takes the stored state ("1"/"0"); a missing key leaves the box as it is.
    void LoadIni();

private:
    TIniLink Ini() const { return {IniAll, IniSection, FIniItem}; }
    QString FIniItem;
    bool FLoading = false;
};
