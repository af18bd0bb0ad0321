/*
 * Turns a decoded request path into a page, or throws a `Refusal` when no route fits. The
 * constructor fills `addressPages_` once and `Answer` only reads it. That map both holds the
 * address pages and decides which project names may stand after `api`. Baked files and the privacy
 * text are read from the assets for each request, and the remaining API paths go on to `api_`.
 */
#include "Site.h"

#include <algorithm>
#include <span>

#include "Refusal.h"
#include "data/AppStore.h"
#include "data/Cipher.h"
#include "data/CommonDB.h"
#include "data/Configuration.h"
#include "platform/core/Assets.h"
#include "platform/core/Text.h"

namespace {

constexpr std::string_view PageEnding = ".php";
/// The privacy text, in every language that it is written in.
constexpr const char* PrivacyText = "server/raw/contrail/yszc.txt";

std::map<std::string, std::string> LoadGameData() {
    CommonDB::LoadInfo(CommonDB::PackagedText());
    const std::string passPhrase = Configuration::Text("cipherPassword");
    std::map<std::string, std::string> pages;
    // Names that differ only in case share one key, and the first store listed keeps it.
    for (const auto& store : AppStore::AllConfigured())
        pages.try_emplace(ToLower(store.ProjectName), Cipher::Encrypt(store.IpAddress, passPhrase));
    return pages;
}

/// Whether a piece of a path can only name something inside its folder.
bool IsPlainName(const std::string& piece) {
    // The parameter is unsigned because a signed char would make the bytes of UTF-8 letters
    // negative, and so refuse them as control characters.
    const auto odd = [](unsigned char c) { return c < ' ' || c == '\\'; };
    // The leading dot rules out `..` as well as hidden files.
    return !piece.empty() && !piece.starts_with('.') && std::ranges::none_of(piece, odd);
}

Site::Page BakedFile(std::string name, std::span<const std::string> pieces) {
    for (const std::string& piece : pieces) {
        if (!IsPlainName(piece)) throw Refusal(Status::BadRequest, "not a file's name");
        name += "/" + piece;
    }
    if (!Assets::Exists(name)) throw Refusal(Status::NotFound, "no such file");
    Site::Page page{Assets::Read(name)};
    if (name.ends_with(".jpg")) page.ContentType = "image/jpeg";
    return page;
}

// Fit for text between tags only: quotes pass unchanged, so the result must not go inside an
// attribute.
std::string EscapedForPage(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '&')
            escaped += "&amp;";
        else
            escaped += c;
    }
    return escaped;
}

/// The privacy text for a browser: one paragraph to a language, each in its own direction of reading.
Site::Page PrivacyPage() {
    std::string page = R"(<!DOCTYPE html><html><head><meta charset="utf-8">)"
                       R"(<meta name="viewport" content="width=device-width"><title>Contrail: privacy</title>)"
                       R"(<style>body{max-width:42em;margin:2em auto;padding:0 1em;font-family:sans-serif;)"
                       R"(line-height:1.5;background:#16202b;color:#e8eef4}</style></head><body>)";
    for (const std::string& paragraph : Split(Assets::Read(PrivacyText), '\n'))
        if (!Trim(paragraph).empty()) page += R"(<p dir="auto">)" + EscapedForPage(Trim(paragraph)) + "</p>";
    return {page + "</body></html>", "text/html; charset=utf-8"};
}

}  // namespace

// `addressPages_` is declared before `api_`, so the common database is loaded before `api_` is
// built.
Site::Site(const std::filesystem::path& dataFolder) : addressPages_(LoadGameData()), api_(dataFolder) {}

Site::Page Site::Answer(Api::Request request) {
    // `path` only views `pieces`, which must therefore outlive it. `request.Path` holds nothing of
    // use until it is assigned again below.
    const std::vector<std::string> pieces = std::move(request.Path);
    const std::span path(pieces);
    const bool get = request.Method == "GET";

    if (get && path.size() == 2 && path[0] == "games" && path[1].ends_with(PageEnding)) {
        // `games/Contrail.php` looks up `contrail`. The ending itself must be in lower case, and
        // an unknown project falls through to the refusal at the end.
        const auto page = addressPages_.find(ToLower(path[1].substr(0, path[1].size() - PageEnding.size())));
        if (page != addressPages_.end()) return {page->second};
    }
    if (get && path.size() == 1 && path[0] == "privacy") return PrivacyPage();
    if (get && path.size() > 2 && path[0] == "apk" && path[1] == "raw") return BakedFile("server/raw", path.subspan(2));
    if (path.size() > 2 && path[0] == "api" && addressPages_.contains(ToLower(path[1]))) {
        if (get && path[2] == "files") return BakedFile("server/files", path.subspan(3));
        // Drops `api` and the project: `api/contrail/a/b` reaches `api_` as `a`, `b`.
        request.Path.assign(pieces.begin() + 2, pieces.end());
        return {api_.Answer(request)};
    }
    throw Refusal(Status::NotFound, "no such page");
}
