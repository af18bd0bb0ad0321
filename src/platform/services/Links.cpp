#include "platform/services/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Http.h"

namespace {

std::function<void(const std::string&)> replacement;

bool IsWebLink(const std::string& url) {
    const std::string lower = ToLower(url);
    const bool web = lower.starts_with("http://") || lower.starts_with("https://");
    return web && !lower.ends_with("://") && std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

/// The link is a single argument, and no shell reads it.
bool StartBrowser(std::string url) {
    char program[] = "xdg-open";
    char* arguments[] = {program, url.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program, nullptr, nullptr, arguments, environ)) {
        Log::Error(Format("Cannot open {0}: {1}: {2}", url, program, std::strerror(error)));
        return false;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

/// A plain http link to a host that requests are sent elsewhere for goes there too, so that a page of a local
/// server opens in the browser as it would in the game.
std::string Mapped(const std::string& url) {
    constexpr std::string_view Scheme = "http://";
    if (!ToLower(url).starts_with(Scheme)) return url;
    const size_t end = std::min(url.find_first_of("/?#", Scheme.size()), url.size());
    const std::string authority = url.substr(Scheme.size(), end - Scheme.size());
    if (authority.find('@') != std::string::npos) return url;
    const auto target = Http::MappedTarget(authority.substr(0, authority.find(':')));
    return target ? std::string(Scheme) + *target + url.substr(end) : url;
}

}  // namespace

bool Links::Open(const std::string& given) {
    if (!IsWebLink(given)) {
        Log::Error("Not a web link: " + given);
        return false;
    }
    const std::string url = Mapped(given);
    if (!replacement) return StartBrowser(url);
    replacement(url);
    return true;
}

void Links::Replace(std::function<void(const std::string&)> opener) { replacement = std::move(opener); }
