#pragma once
#include "Guasti.h"

#include <QString>

namespace httplib {
class Server;
}

// Serves the files of the publishing folder Root (GET and HEAD), with the
// faults asked for.
void RegistraServizioFile(httplib::Server& server, const QString& root, const TGuasti& guasti);
