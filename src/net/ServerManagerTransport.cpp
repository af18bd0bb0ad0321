/*
 * Turns a path into an HTTP request and reports the outcome to a callback. `SendRequest` builds
 * the address, picks `GET` or `PUT`, and both end in `Transfer`, which calls back with the body on
 * success or the error's text otherwise. Addresses that `IsSecret` recognises are kept out of the
 * log and the error text.
 */
#include "data/AppStore.h"
#include "net/ServerManager.h"
#include "net/TarvikDebug.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Http.h"

namespace {

void Transfer(HttpRequest request, ServerManager::StatusCallback callback) {
    const bool secret = ServerManager::IsSecret(request.Url);
    // Built before the request is moved away on the next line, because the address would be gone
    // afterwards.
    const std::string whereFrom = secret ? "" : "\nReqUrl: " + request.Url + "\n";
    Http::Send(std::move(request), [=](const HttpResponse& response) {
        // An exception from the callback ends here and does not reach the HTTP layer.
        try {
            callback(response.Status, response.Ok() ? response.Body : response.Error + whereFrom);
        } catch (const std::exception& error) {
            if (!secret) TarvikDebug::LogError(Format("Call Back Error : {0}{1}", error.what(), whereFrom));
        }
    });
}

}  // namespace

void ServerManager::RouteTo(const std::string& target) {
    for (const AppStore& store : AppStore::AllConfigured()) {
        Http::MapHost(store.IpAddress, target);
        Http::MapHost(store.Website, target);
    }
}

// The query begins here with "?", so `SendRequest` adds extra information with "&".
std::string ServerManager::AddressOf(const std::string& path) {
    return Format("http://{0}:80/api/{1}/{2}?p={3}", IPAddress, ProjectName, path, PortNo);
}

// Searches the whole text, so it works for a bare path and for a full address alike.
bool ServerManager::IsSecret(std::string_view path) { return path.find("client_restore/") != std::string_view::npos; }

void ServerManager::SendRequest(const std::string& kind, const std::string& path,
                                const std::optional<std::string>& extraInfo, const Packet::Body& jsonDic,
                                StatusCallback callback) {
    std::string url = AddressOf(path);
    // Logged before the extra information is added, so this entry does not show it.
    if (!IsSecret(path)) Log::Info(url);
    if (extraInfo) url += "&" + *extraInfo;
    // Any kind but "PUT" is sent as a "GET", without a body. The body's function runs here, at
    // sending time.
    if (kind == "PUT")
        PUT(url, jsonDic ? jsonDic() : "", std::move(callback));
    else
        GET(url, std::move(callback));
}

void ServerManager::GET(std::string url, StatusCallback callback) {
    Transfer({std::move(url), RequestTimeOut}, std::move(callback));
}

void ServerManager::PUT(std::string url, std::string body, StatusCallback callback) {
    Transfer({std::move(url), RequestTimeOut, std::move(body), {"Content-Type: application/json"}},
             std::move(callback));
}
