#pragma once

namespace httplib {
class Server;
}
class TLimitiCorpo;

// Test aid: every POST is answered 200 with its Content-Type, a line end and
// its body, so that a client's encoding can be checked.
void RegistraServizioEco(httplib::Server& server, TLimitiCorpo& limiti);
