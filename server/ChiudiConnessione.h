#pragma once
// Ending a connection of the HTTP library's from a handler, for an answer
// given before the request's body was read: the library would otherwise
// keep the connection and take the unread body for the next request.
#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

// Sets `testo` as the answer's body and closes the request's connection once
// the answer is written.
void RispondiEChiudi(const httplib::Request& req, httplib::Response& res, const std::string& testo);
