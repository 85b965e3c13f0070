#pragma once
// The logo picture an application of the setup catalogue keeps for the rows,
// the install dialog and the download panel.
#include <QImage>

class TItemSetup;

// The application's logo; an empty one is made and kept when it has none yet.
QImage* LogoSetup(TItemSetup* app);
