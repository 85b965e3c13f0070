/*
 * Registers a catch-all POST handler that answers with the request's Content-Type and body, with a
 * 16 MiB body allowance for any path.
 */
#include "ServizioEco.h"

#include "LimitiCorpo.h"

#include <httplib.h>

void RegistraServizioEco(httplib::Server& server, TLimitiCorpo& limiti) {
    limiti.Consenti("POST", ".*", 16 * 1024 * 1024);
    server.Post(".*", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Content-Type") + "\n" + req.body, "text/plain; charset=utf-8");
    });
}
