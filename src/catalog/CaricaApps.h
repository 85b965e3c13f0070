#pragma once
// Fetches the brand's application catalogue from the catalogue server
// ("/dse/" + the brand's file) into ItemApps, replacing what it held. A
// fetch that fails, or a catalogue that fails the checks of a published
// file, leaves the catalogue as it was; an import that fails
// clears it. Raises nothing. Run it on a task, not on the GUI thread.
void CaricaApps();
