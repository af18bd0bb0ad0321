#include "platform/services/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Text.h"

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

}  // namespace

bool Links::Open(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Error("Not a web link: " + url);
        return false;
    }
    if (!replacement) return StartBrowser(url);
    replacement(url);
    return true;
}

void Links::Replace(std::function<void(const std::string&)> opener) { replacement = std::move(opener); }
