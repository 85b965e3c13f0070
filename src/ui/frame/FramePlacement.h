#pragma once
// Putting a page into the layout that shows it: the page fills the layout
// (less the given margins) and follows its size.
#include <QMargins>

class QWidget;

void RiempiLayout(QWidget* page, QWidget* layout, const QMargins& margins = {});
// Takes a page out of the layout that showed it and hides it; the page stays alive.
void StaccaDalLayout(QWidget* page);
// Fades a control in from transparent over `sec` seconds (at once when 0).
void DissolvenzaEntrata(QWidget* control, double sec);
