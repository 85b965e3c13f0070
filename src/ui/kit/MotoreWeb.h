#pragma once
// Qt WebEngine is loaded with the first web area, not at start: linked into the
// program it would be mapped, relocated and given a GL context before the
// window shows, for users who may never open a web page.
#include "ui/kit/VistaWeb.h"

// The engine's view maker, loading the engine on the first call; null where
// the engine is not built in or cannot be loaded (the reason is logged once).
TCreaVistaWeb MotoreWeb();
