/*
 * Queues requests about other players and turns the replies into typed results. All of them are
 * Online packets, so a failure is shown to the user as well as passed to the caller. Lists go
 * through ReadList, which gives the caller either the complete list or nothing, while ClientLoad
 * fills an object that the caller supplies and LeaderBoard hands on the raw reply.
 */
#include "data/GameClient.h"
#include "net/PacketManager.h"
#include "net/TarvikDebug.h"
#include "platform/core/Text.h"
#include "platform/services/Json.h"

namespace {

/// The elements of a JSON array, each through `read`, which throws on one that it cannot use.
template <class Element>
std::optional<std::vector<Element>> ReadList(const Reply& reply, const char* complaint, Element (*read)(const Json&)) {
    try {
        const auto list = ParseJson(reply.value_or(""));
        if (!list || !list->is_array()) throw std::invalid_argument("The reply is not a JSON array");
        std::vector<Element> elements;
        // One element that cannot be read gives up the whole list, so the caller never gets a
        // shortened one. An empty array is a valid, empty list and differs from nothing.
        for (const Json& element : *list) elements.push_back(read(element));
        return elements;
    } catch (const std::exception& error) {
        TarvikDebug::LogError(std::string(complaint) + error.what());
        return std::nullopt;
    }
}

// The conversion is the check: an element that cannot become a string throws, and ReadList catches
// it.
std::string ReadId(const Json& id) { return id; }

PacketManager::PlayerRecord ReadRecord(const Json& object) {
    PacketManager::PlayerRecord record;
    // Numbers become text here too, so a reader of the record must parse those that it needs.
    for (const auto& [key, value] : ValueMap::FromJson(DumpJson(object))) record[key] = ValueMap::TextOf(value);
    return record;
}

}  // namespace

void PacketManager::ClientLoad(const std::string& clientId, std::shared_ptr<GameClient> loadedClient,
                               ReplyCallback func) {
    // Capturing the shared pointer keeps the target alive until the reply comes, however long the
    // packet waits in the queue.
    AddPacket(Packet::Get(PacketType::Online, "client_id/" + clientId, [loadedClient, func](const Reply& reply) {
        // "locked", like every other reply that is no record, is only passed on.
        if (const auto record = ValueMap::TryFromJson(reply.value_or(""))) {
            // The mirror is filled first and the fields are then brought up to date from it, both
            // before func runs. Without a readable record the client keeps what it had.
            loadedClient->MongoClient.TakeKnownFrom(*record);
            loadedClient->UpdateLocalClient();
        }
        if (func) func(reply);
    }));
}

void PacketManager::FindOpponents(int mm_score, int oppCnt,
                                  std::function<void(const std::optional<ClientIds>&)> oppIds) {
    AddPacket(
        Packet::Get(PacketType::Online, Format("find_opp/{0}/{1}/{2}", GameClient::MainId(), mm_score, oppCnt),
                    [oppIds](const Reply& reply) { oppIds(ReadList(reply, "Unable To Load Clients! ", ReadId)); }));
}

void PacketManager::ClientMultiLoad(const ClientIds& userIds, const std::string& detail, const std::string& sortBy,
                                    int ascending, std::function<void(const std::optional<PlayerRecords>&)> func) {
    // The query becomes text at this point, so a repeated send carries the same body even if the
    // caller's list has changed since.
    const Json query = {{"userIds", userIds}, {"detail", detail}, {"sortBy", sortBy}, {"ascending", ascending}};
    AddPacket(Packet::Put(PacketType::Online, "clients", DumpJson(query), [func](const Reply& reply) {
        func(ReadList(reply, "Unable To Load Multi Clients! ", ReadRecord));
    }));
}

void PacketManager::LeaderBoard(int leaderBoardNo, ReplyCallback callBack) {
    // Board 1 gives "leader_board/1/100/" followed by the player's own id.
    const std::string path =
        Format("leader_board/{0}/{1}/{2}", leaderBoardNo, MaxLeaderBoardUsers, GameClient::MainId());
    AddPacket(Packet::Get(PacketType::Online, path, std::move(callBack)));
}
