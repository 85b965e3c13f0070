#pragma once
// What the two data-collection pages share: their look (background, title
// bar with its close button, buttons, texts) and the post with its messages.
#include "ui/kit/KitTypes.h"
#include "ui/kit/NuovoControllo.h"

#include <QString>

class QWidget;
class TLayout;
class TRectangle;
class TText;

// The page's rounded background, filling it.
TRectangle* SfondoRaccolta(QWidget* page);
// The title bar at the top of `sfondo`, with the close button at its right in `btChiudi`.
TLayout* BarraTitoloRaccolta(QWidget* sfondo, const QString& titolo, TText** btChiudi);
// A rounded button with a bold white caption.
TRectangle* PulsanteRaccolta(QWidget* parent, const QString& name, const QString& caption, int width);

// Posts the record (see InviaRecordDati) with a busy cursor; a failure tells
// the user to check the connection. True when the endpoint accepted it.
bool InviaRaccolta(const char* chiaveServer, const QString& percorso, const QString& record, qint32 chiave);
