#pragma once
// Posting a data record (personal and company data) to one of the maker's
// collection endpoints, signed with its keycall. It goes over https to the
// host of the configured server; the plain-http attempt, which would send the
// same data in clear, is made only when [SERVER] DatiAncheHttp allows it.
#include <QString>

// Settings keys of the endpoint hosts.
inline constexpr auto kServerDatiFE = "DataServer";
inline constexpr auto kServerDatiVuro = "WebHost";

// "<scheme>://" + host[:port] of [SERVER] `chiaveServer` + `percorso`; empty when not configured.
QString IndirizzoDati(const char* chiaveServer, const QString& percorso, const QString& schema);
bool isHttpDatiConsentito();

// "data=" + record and "keycall=" + its keycall as form fields; true when the
// endpoint answered exactly "ACCEPT". Blocks for up to 15 s per attempt.
bool InviaRecordDati(const char* chiaveServer, const QString& percorso, const QString& record, qint32 chiave);
