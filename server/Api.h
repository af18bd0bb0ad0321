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

    Database database_;
    Accounts accounts_;
    // Wrong restore codes: a few from each sender, whatever the account, and more for each account, whoever sends
    // them, so that one stranger cannot lock the owner out and a crowd of them still guesses almost nothing.
    Throttle restoresOfSender_{database_, "restore-sender", 10, std::chrono::minutes(15)};
    Throttle restoresOfAccount_{database_, "restore-account", 50, std::chrono::hours(1)};
    /// A device makes one account; a few more allow for players who share an address.
    Throttle creationsOfSender_{database_, "create-sender", 30, std::chrono::hours(1)};
};
