#pragma once
// The settings a copy of the program needs to work from another folder.
#include <QString>

// Writes into the settings file `destinazione` the server addresses, the
// language and the update key of the settings in use, each only where
// `destinazione` lacks it: what the user already set there stays.
// False when the file could not be written.
bool PortaImpostazioni(const QString& destinazione);
