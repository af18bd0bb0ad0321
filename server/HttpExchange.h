#pragma once

#include <boost/beast/http.hpp>
#include <optional>
#include <string>
#include <string_view>

class Site;

/// How the server reads an HTTP request and what it answers: the limits, the refusal of anything that could be read in
/// two ways, and the way into the site. The listener and `Converse` share it, so that a test without a socket sees
/// exactly what a client would.
namespace HttpExchange {

namespace http = boost::beast::http;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;
using Parser = http::request_parser<http::string_body>;

/// The game's largest request is a whole profile, a few kilobytes.
constexpr size_t MaxHeaderBytes = 16 << 10, MaxHeaders = 100, MaxBodyBytes = 64 << 10;

/// Gives a fresh parser the limits above.
void Limit(Parser& parser);

/// The refusal of a header that the parser took but that a proxy on the way could have read otherwise: two lengths,
/// a length beside chunks, a coding other than chunks, too many fields. Nothing when the header is sound.
std::optional<Response> Refuse(const Parser& parser);

/// Whether the client waits for leave to send its body.
bool WantsContinue(const Parser& parser);

/// The refusal of a request that could not be read, or nothing when the client only went away or ran out of time.
std::optional<Response> RefusalFor(const boost::system::error_code& error);

/// The site's answer to a whole request. It may wait on the database.
Response Answer(Site& site, const Request& request, const std::string& sender);

/// The bytes that the server sends back for `received`, when a client sends them on one connection and then closes
/// its side: an answer to each request, up to the first that ends the connection.
std::string Converse(Site& site, std::string_view received, const std::string& sender = "127.0.0.1");

}  // namespace HttpExchange
