#pragma once
#include <QStringList>

// "quorvane-server publish --root DIR [--beta] [--version X.YY] [--date ddmmyyyy] [--sign KEYFILE]
//  [--expiry-days N] [--delta-from OLD]... PATH":
// puts the executable PATH on the update server. Returns the process exit code.
int Pubblica(const QStringList& arguments);
