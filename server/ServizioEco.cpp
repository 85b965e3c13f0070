#include "ServizioEco.h"

#include <httplib.h>

void RegistraServizioEco(httplib::Server& server) {
    server.Post(".*", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Content-Type") + "\n" + req.body, "text/plain; charset=utf-8");
    });
}
