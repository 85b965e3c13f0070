#pragma once
// The applications an update can reach: the executables of the home folder
// but the program itself, sorted by name as a user reads them.
#include <QStringList>

QStringList ApplicazioniHome();
