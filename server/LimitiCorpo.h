#pragma once
// How large a request's body may be, by method and path, checked from the
// headers before any of the body is read. A body over its endpoint's limit is
// answered 413, one of unknown length (chunked, or a POST without
// Content-Length) 411; the connection then closes, so that the unread body
// is neither kept nor taken for a next request.
#include <cstddef>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

class TLimitiCorpo {
public:
    // Requests `metodo` on a path that `modello` matches whole may carry up to
    // `massimo` bytes; a request no rule names may carry none.
    void Consenti(const std::string& metodo, const std::string& modello, std::size_t massimo);
    // The check goes ahead of every route; `poi` (when set) answers first
    // among the requests it lets through, and tells whether it did.
    static void Installa(httplib::Server& server, std::shared_ptr<const TLimitiCorpo> limiti,
                         std::function<bool(const httplib::Request&, httplib::Response&)> poi);

    // True when the request was refused (and `res` holds the answer).
    bool Rifiuta(const httplib::Request& req, httplib::Response& res) const;

private:
    struct TRegola {
        std::string Metodo;
        std::regex Modello;
        std::size_t Massimo;
    };
    std::size_t Massimo(const httplib::Request& req) const;
    std::size_t MassimoDiTutti() const;

    std::vector<TRegola> FRegole;
};
