#pragma once
// Fetches the brand's setup catalogue from the catalogue server's "/dse/"
// folder into ListSetup. A failed transfer gives an empty text, which changes
// nothing, and still counts as loaded. False when the fetch itself raised
// (the catalogue is left as it was), no catalogue server is configured, or
// the import raised (the catalogue is emptied). Runs on any thread; the caller keeps
// the GUI away from the catalogue meanwhile.
bool CaricaSetup();
