// What a client sends on one connection, handed to the server through the same parser, refusals and routing as its
// listener, into a real site on a folder of its own.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "HttpExchange.h"
#include "Site.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder folder;
    static Site site(folder.Path());
    const std::string sent = HttpExchange::Converse(site, {reinterpret_cast<const char*>(data), size});
    // Whatever came in, what goes out is HTTP.
    if (!sent.empty() && !sent.starts_with("HTTP/1.")) std::abort();
    return 0;
}
