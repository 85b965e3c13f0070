#pragma once
// The web view without the engine: the page in Qt's rich text, with a link
// under it that opens the page in the user's browser.
#include "ui/kit/VistaWeb.h"

class TWebBrowser;

TVistaWeb* CreaVistaTesto(TWebBrowser* owner, TAscoltoVistaWeb* ascolto);
