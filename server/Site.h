#pragma once

#include <map>
#include <string>
#include <vector>

#include "Api.h"

/// What every path of the server leads to: the address page, the game's protocol, its files and the legal texts.
class Site {
public:
    struct Page {
        std::string Body;
        const char* ContentType = "text/plain; charset=utf-8";
    };

    /// Reads the game's configuration and its common database.
    explicit Site(const std::filesystem::path& dataFolder);

    /// `request.Path` is the whole decoded path, cut at its slashes. Throws a `Refusal`. Any thread may call.
    Page Answer(Api::Request request);

private:
    /// For each project, in lower case, its server's host name as cipher text.
    std::map<std::string, std::string> addressPages_;
    Api api_;
};
