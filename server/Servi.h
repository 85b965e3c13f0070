#pragma once
#include <QStringList>

// "quorvane-server --root DIR [--host H] [--port N] [--port-file F]
// [--tls-cert F --tls-key F] [--redirect FROM TO]... [faults]":
// serves DIR until killed. Returns the process exit code.
int Servi(const QStringList& arguments);
