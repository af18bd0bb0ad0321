#pragma once

#include "net/Packet.h"
#include "platform/core/Component.h"

class GameManager;
class Label;

/// Starts the game when it wakes: settles the server's address, aligns the clock, loads the common database and lets
/// the game root switch everything on. It also carries every packet to the server.
class ServerManager : public Component {
public:
    /// Receives the status code, and the body or the error's text.
    using StatusCallback = std::function<void(int code, const std::string& text)>;

    /// Real seconds after which a request gives up.
    static inline float RequestTimeOut = 10;

    static inline Handle<ServerManager> Me;
    static inline std::string IPAddress;    ///< the game server's host, without scheme or port
    static inline std::string ProjectName;  ///< the project's segment of every path
    static inline std::string PortNo;       ///< the value of the query parameter "p"; not a TCP port
    static inline std::string Website;      ///< the host of the address page

    std::string CipherPassword;
    std::string CommonDBInfo;  ///< the packaged text of the common database
    Handle<GameManager> GM;
    // What shows while the game starts. Each may be left empty.
    Handle<Label> lblUserId;
    Handle<Object> UI;
    Handle<Component> LoaderCamera;

    /// Connects every configured host to the server at `target` ("HOST:PORT"). The addresses keep their form.
    static void RouteTo(const std::string& target);
    /// The full address of a path below the project's root, such as "files/Lv1-0.dat".
    static std::string AddressOf(const std::string& path);
    /// Starts a "GET" or a "PUT" and reports its outcome once.
    static void SendRequest(const std::string& kind, const std::string& path,
                            const std::optional<std::string>& extraInfo, const Packet::Body& jsonDic,
                            StatusCallback callback);
    /// Whether a path or an address carries a password, and so must stay out of the log.
    static bool IsSecret(std::string_view path);

    /// Parses the text, or the local copy when there is none, and switches the game on.
    void LoadCommonDB(const std::optional<std::string>& strDatabase);

private:
    void OnWake() override;
    Sequence RefreshIPAdress();
    Sequence RefreshDicFile();
    void DisableCamera();

    static void GET(std::string url, StatusCallback callback);
    static void PUT(std::string url, std::string body, StatusCallback callback);
};
