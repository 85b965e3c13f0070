#pragma once
// Product names of the second brand and of renamed products, rewritten into
// the names the update server publishes under.
#include <QString>

// "Quillon" -> "Sorvane", "Castrelux"/"Vittrel"/"Aurendo" -> "Mondrel",
// "Castrelo"/"Tarvex" -> "Mondrix", "Tarvixo" -> "KORVA", "Pellarin" ->
// "Ebranil": in this order, each at its first occurrence, any letter case.
QString NomeProdottoVer(const QString& nome);

// Rewrites the first occurrence (any letter case) of each known product name
// in its own letter case: "tarvex.exe" becomes "Tarvex.exe".
QString NormalizzaNomeProdotto(const QString& nome);
