#pragma once

#include <functional>
#include <string>

/// Hands web links to the player's browser.
class Links {
public:
    /// False, with a line in the log, unless the link is a plain http or https address. A plain http link to a host
    /// that `Http::MapHost` has mapped opens at the host's target.
    static bool Open(const std::string& url);
    /// Accepted links go to `opener` in place of the browser; an empty one restores the browser.
    static void Replace(std::function<void(const std::string& url)> opener);
};
