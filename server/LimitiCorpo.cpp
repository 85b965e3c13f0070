/*
 * Holds body limits by method and path and enforces them from the request headers in a pre-routing
 * handler. Rules added with Consenti are tried in order; the first whose method matches and whose
 * pattern matches the whole path gives the limit. Rifiuta answers through RispondiEChiudi, so the
 * connection closes once the answer is out.
 */
#include "LimitiCorpo.h"

#include "ChiudiConnessione.h"

#include <algorithm>
#include <httplib.h>

namespace {

// The methods whose body the library reads, to the end of the connection
// when no length is given.
bool isMetodoConCorpo(const std::string& metodo) {
    return metodo == "POST" || metodo == "PUT" || metodo == "PATCH" || metodo == "DELETE" || metodo == "PRI";
}

void Rifiuto(const httplib::Request& req, httplib::Response& res, int status, const std::string& testo) {
    res.status = status;
    RispondiEChiudi(req, res, testo + '\n');
}

}  // namespace

void TLimitiCorpo::Consenti(const std::string& metodo, const std::string& modello, std::size_t massimo) {
    FRegole.push_back({metodo, std::regex(modello), massimo});
}

std::size_t TLimitiCorpo::Massimo(const httplib::Request& req) const {
    for (const TRegola& r : FRegole)
        if (r.Metodo == req.method && std::regex_match(req.path, r.Modello)) return r.Massimo;
    return 0;
}

std::size_t TLimitiCorpo::MassimoDiTutti() const {
    std::size_t massimo = 0;
    for (const TRegola& r : FRegole) massimo = std::max(massimo, r.Massimo);
    return massimo;
}

bool TLimitiCorpo::Rifiuta(const httplib::Request& req, httplib::Response& res) const {
    const std::string lunghezza = req.get_header_value("Content-Length");
    // Any Transfer-Encoding is refused, whatever its value. A GET without Content-Length passes,
    // since its method is not in the list that carries a body.
    if (req.has_header("Transfer-Encoding") || (lunghezza.empty() && isMetodoConCorpo(req.method))) {
        Rifiuto(req, res, 411, "411 Length Required: send the body with a Content-Length");
        return true;
    }
    if (lunghezza.empty()) return false;
    // At most 19 digits are allowed, and the largest of them, 9999999999999999999, is below 2^64,
    // so std::stoull below can neither overflow nor throw.
    if (lunghezza.size() > 19 || lunghezza.find_first_not_of("0123456789") != std::string::npos) {
        Rifiuto(req, res, 400, "400 Bad Request: Content-Length is not a number");
        return true;
    }
    const std::size_t massimo = Massimo(req);
    // With no matching rule the limit is 0: Content-Length 0 passes, and 1 is answered 413.
    if (std::stoull(lunghezza) <= massimo) return false;
    Rifiuto(req, res, 413, "413 Payload Too Large: this endpoint takes at most " + std::to_string(massimo) + " bytes");
    return true;
}

void TLimitiCorpo::Installa(httplib::Server& server, std::shared_ptr<const TLimitiCorpo> limiti,
                            std::function<bool(const httplib::Request&, httplib::Response&)> poi) {
    // The library's own limit stays behind ours, for a body that reached it anyway.
    server.set_payload_max_length(limiti->MassimoDiTutti());
    server.set_pre_routing_handler([limiti, poi](const httplib::Request& req, httplib::Response& res) {
        // The limits run first, and `poi` is called only for requests they let through. Either one
        // answering stops routing.
        const bool risposta = limiti->Rifiuta(req, res) || (poi && poi(req, res));
        return risposta ? httplib::Server::HandlerResponse::Handled : httplib::Server::HandlerResponse::Unhandled;
    });
}
