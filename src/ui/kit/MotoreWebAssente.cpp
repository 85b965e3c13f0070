// A build without Qt WebEngine: every web area shows its page as rich text.
#include "ui/kit/MotoreWeb.h"

TCreaVistaWeb MotoreWeb() { return nullptr; }
