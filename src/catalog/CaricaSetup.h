#pragma once
// Fetches the brand's setup catalogue from the catalogue server's "/dse/"
// folder into ListSetup. A failed transfer gives an empty text, which changes
// nothing, and still counts as loaded. False when the fetch itself raised,
// the server answered with an error status or the catalogue failed the
// checks of a published file (the catalogue is left as it was), when no
// catalogue server is configured, or when the import raised (the catalogue
// is emptied). Runs on any thread; the caller keeps the GUI away from the
// catalogue meanwhile.
bool CaricaSetup();
