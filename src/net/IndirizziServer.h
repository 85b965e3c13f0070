#pragma once
// The servers' base addresses, from the settings file's section SERVER: a
// scheme and host, no trailing slash. Empty means "not configured".
#include <QString>

QString IndirizzoServer(const QString& chiave);

// "/dse/", "/appimages/", "/screenimages/", "/storesheet/" files.
QString IndirizzoCatalogServer();
// Android packages ("/app/").
QString IndirizzoDownloadServer();
