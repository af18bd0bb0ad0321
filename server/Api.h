#pragma once

#include "Accounts.h"
#include "Throttle.h"

/// The game's protocol: the paths below "/api/PROJECT/". A request is checked whole before it changes anything.
class Api {
public:
    struct Request {
        std::string Method;
        std::vector<std::string> Path;  ///< the operation, then its arguments
        std::string Body;
        std::string Sender;  ///< network address
    };

    /// The common database must have been loaded.
    explicit Api(const std::filesystem::path& dataFolder);

    /// The body of the answer. Throws a `Refusal`. Any thread may call.
    std::string Answer(const Request& request);

private:
    /// What the game expects when a client is unknown, or nothing waits for it.
    static constexpr const char* None = "none";

    std::string Ping(const Request&);
    std::string Acknowledge(const Request&) { return "ok"; }
    std::string Events(const Request&) { return ""; }

    std::string NewClient(const Request& request);
    std::string Push(const Request& request);
    std::string Load(const Request& request);
    std::string GameOver(const Request& request);
    std::string Restore(const Request& request);
    std::string Invite(const Request& request);
    std::string Later(const Request& request);

    std::string FindOpponents(const Request& request);
    std::string Clients(const Request& request);
    std::string LeaderBoard(const Request& request);

    Accounts accounts_;
    // Wrong restore codes: a few for each account, whoever sends them, and more for each sender, whatever the account.
    Throttle restoresOfAccount_{5, std::chrono::minutes(5)};
    Throttle restoresOfSender_{30, std::chrono::minutes(5)};
};
