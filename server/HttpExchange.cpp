/*
 * Stands between HTTP bytes and `Site`: it checks what the parser has read, turns a request into a
 * call of the site and builds the response. `Converse` shows the order that the steps need:
 * `Limit` before the first byte is parsed, `Refuse` and then `WantsContinue` once the header is
 * complete, and `Answer` when the whole message is there. Parser errors go to `RefusalFor`, which
 * gives either a last response or nothing to send.
 */
#include "HttpExchange.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <sstream>

#include "Refusal.h"
#include "Site.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace HttpExchange {

namespace {

constexpr const char* PlainText = "text/plain; charset=utf-8";

// Used where no whole request was accepted, so the version is fixed at 11, meaning HTTP/1.1. The
// connection must close, because the start of a next request in the remaining bytes is unknown.
Response Plain(http::status status, std::string text) {
    Response response(status, 11);
    response.set(http::field::content_type, PlainText);
    response.body() = std::move(text);
    response.keep_alive(false);
    response.prepare_payload();
    return response;
}

// Gives 11 for 'b' or 'B', and -1 for what is not a hexadecimal digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "%41" becomes "A"; a "%" that starts no escape, and "+", stay as they are.
std::string Decoded(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the "%", so a text that ends in "%4" keeps it as it is.
        const int high = i + 2 < text.size() && text[i] == '%' ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0) {
            decoded += text[i];
            continue;
        }
        // For "%41" this is 4 * 16 + 1 = 65. The result is not decoded again: "%2541" becomes
        // "%41" and no more.
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

std::string Serialized(const Response& response) {
    std::ostringstream bytes;
    bytes << response;
    return bytes.str();
}

}  // namespace

void Limit(Parser& parser) {
    parser.header_limit(MaxHeaderBytes);
    parser.body_limit(MaxBodyBytes);
}

std::optional<Response> Refuse(const Parser& parser) {
    const auto& header = parser.get();
    if (static_cast<size_t>(std::distance(header.begin(), header.end())) > MaxHeaders)
        return Plain(http::status::request_header_fields_too_large, "too many header fields");
    // The parser takes equal lengths, and a list of them, as one; a proxy before us might not.
    const auto lengths = header.equal_range(http::field::content_length);
    // The first test finds a repeated field, the second a single field with a list such as "5, 5".
    if (std::distance(lengths.first, lengths.second) > 1 ||
        (lengths.first != lengths.second && lengths.first->value().find(',') != std::string_view::npos))
        return Plain(http::status::bad_request, "more than one length");
    const auto codings = header.equal_range(http::field::transfer_encoding);
    if (codings.first == codings.second) return std::nullopt;
    // "gzip, chunked" is refused as well: the one coding taken is "chunked" alone, without a
    // length beside it.
    if (std::distance(codings.first, codings.second) > 1 || lengths.first != lengths.second ||
        !boost::beast::iequals(Trim(codings.first->value()), "chunked"))
        return Plain(http::status::bad_request, "a body must come either with its length or in chunks");
    return std::nullopt;
}

bool WantsContinue(const Parser& parser) {
    const auto expect = parser.get().find(http::field::expect);
    // A request that is already complete waits for no go-ahead, so it gets none.
    return expect != parser.get().end() && boost::beast::iequals(expect->value(), "100-continue") && !parser.is_done();
}

std::optional<Response> RefusalFor(const boost::system::error_code& error) {
    if (error == http::error::header_limit)
        return Plain(http::status::request_header_fields_too_large, "the header is too large");
    if (error == http::error::body_limit) return Plain(http::status::payload_too_large, "the body is too large");
    // Only errors of the HTTP parser's own category are answered, and `bad_method` serves merely
    // to name that category. A closed or broken connection, or a message cut short, gets no
    // response.
    if (error == http::error::end_of_stream || error == http::error::partial_message ||
        error.category() != http::make_error_code(http::error::bad_method).category())
        return std::nullopt;
    return Plain(http::status::bad_request, "this is not a request that the server understands");
}

Response Answer(Site& site, const Request& request, const std::string& sender) {
    const std::string_view target = request.target();
    // The query is cut off before decoding, so an escaped "?" stays in the path. An escaped "/" is
    // decoded before the split and separates segments like a plain one.
    const std::string path = Decoded(target.substr(0, target.find('?')));
    Site::Page page;
    http::status status = http::status::ok;
    try {
        const auto contentType = request.find(http::field::content_type);
        if (contentType != request.end() && contentType->value().starts_with("multipart/form-data"))
            throw Refusal(Status::BadRequest, "the body is not JSON");
        if (!path.starts_with('/')) throw Refusal(Status::BadRequest, "not a path");
        // Only a PUT hands its body to the site; with other methods it is dropped.
        const bool put = request.method() == http::verb::put, head = request.method() == http::verb::head;
        // A HEAD learns what a GET would, all but the body.
        page = site.Answer({head ? "GET" : std::string(request.method_string()), Split(path.substr(1), '/'),
                            put ? request.body() : "", sender});
    } catch (const Refusal& refusal) {
        // The cast needs each `Status` to have the number of its HTTP status.
        status = static_cast<http::status>(refusal.Code);
        page = {refusal.what()};
    } catch (const std::exception& error) {
        // The details go to the log only, and the client gets a general sentence.
        Log::Error(std::string("A request failed: ") + error.what());
        status = http::status::internal_server_error;
        page = {"the server failed to answer"};
    }
    Response response(status, request.version());
    response.set(http::field::content_type, page.ContentType);
    response.body() = std::move(page.Body);
    response.keep_alive(request.keep_alive());
    response.prepare_payload();
    // Cleared only after `prepare_payload` has set the length, so a HEAD still learns the size of
    // the GET's body.
    if (request.method() == http::verb::head) response.body().clear();
    return response;
}

// Plays a whole connection in memory: `received` is all that the client sends, and the result is
// all that it gets back. Requests that follow one another are answered in order, and an unfinished
// last one does not take away the earlier answers.
std::string Converse(Site& site, std::string_view received, const std::string& sender) {
    std::string sent;
    while (!received.empty()) {
        Parser parser;
        Limit(parser);
        boost::system::error_code error;
        // Keeps the header checks, and the "100 Continue", to one time for each request.
        bool checked = false;
        for (;;) {
            if (parser.is_header_done() && !checked) {
                checked = true;
                if (auto refusal = Refuse(parser)) return sent + Serialized(*refusal);
                if (WantsContinue(parser)) sent += "HTTP/1.1 100 Continue\r\n\r\n";
            }
            if (parser.is_done()) break;
            size_t used = 0;
            if (!received.empty()) {
                used = parser.put(boost::asio::buffer(received.data(), received.size()), error);
                received.remove_prefix(used);
                // Not a failure: the parser wants more bytes than it was given. If it also used
                // none, the test below treats the input as ended.
                if (error == http::error::need_more) error = {};
            }
            if (!error && used == 0) {
                // Nothing more comes: the client has closed its side.
                if (!parser.is_header_done()) return sent;
                // Tells the parser that the input is over; if it reports a body cut short,
                // `RefusalFor` gives nothing to send.
                parser.put_eof(error);
                if (!error && !parser.is_done()) return sent;
            }
            if (error) {
                const auto refusal = RefusalFor(error);
                return refusal ? sent + Serialized(*refusal) : sent;
            }
        }
        const Request request = parser.release();
        const Response response = Answer(site, request, sender);
        sent += Serialized(response);
        // Bytes after a request that closes the connection are left unread.
        if (!response.keep_alive()) break;
    }
    return sent;
}

}  // namespace HttpExchange
