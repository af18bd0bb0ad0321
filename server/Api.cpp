/*
 * Matches a request's method, first path segment and argument count against a fixed table and
 * passes it to one handler, whose text becomes the answer's body. Handlers turn path arguments and
 * JSON into checked values with the helpers in the unnamed namespace, which throw a `Refusal`,
 * before they ask `accounts_` to change anything. Profile changes go through `ProfileChanges`,
 * which measures them against a blank profile, and `Clients` shows others only what `PublicPart`
 * lets through. The blank profile is shared by all requests, so the constructor builds it before
 * any can arrive.
 */
#include "Api.h"

#include <algorithm>
#include <limits>

#include "Refusal.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "platform/core/Text.h"
#include "platform/services/Json.h"
#include "platform/services/WallClock.h"

namespace {

// `ListLength` cuts a larger count down to this, while `Clients` refuses a longer list.
constexpr int MaxListLength = 100;
// These count bytes, not characters: a name whose letters take three bytes each has room for 42 of
// them.
constexpr size_t MaxTextBytes = 8192, MaxNameBytes = 128;
/// The game keeps the matchmaking score within 0 to 100, and repeats five reward days.
constexpr int MaxMatchmakingScore = 100, LastRewardDay = 4;

/// All that one player may learn about another.
constexpr std::string_view PublicKeys[] = {"name",           "avatar_no",     "xp",         "score",
                                           "wave",           "mm_score",      "fighter_id", "missile_slot_1",
                                           "missile_slot_2", "missile_slot_3"};

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw Refusal(Status::BadRequest, complaint);
}

/// A new player's profile: it has every key, each with a value of its type.
const Json& BlankProfile() {
    // Built by the first call and only read afterwards, so requests may share it without a lock.
    static const Json blank = Json::parse(GameClient().MongoClient.ToJson());
    return blank;
}

int Number(const std::string& text) {
    const auto number = ParseInt(text);
    Require(number.has_value(), "not a whole number");
    return *number;
}

// "250" gives 100 and "0" gives 0, but "-1" is refused rather than raised to 0.
int ListLength(const std::string& text) {
    Require(Number(text) >= 0, "a negative count");
    return std::min(Number(text), MaxListLength);
}

// An array or a bare number is valid JSON but is refused too, since the callers look up keys in
// the result.
Json ObjectIn(const std::string& body) {
    auto json = ParseJson(body);
    Require(json && json->is_object(), "the body is not a JSON object");
    return std::move(*json);
}

// `contains` has to be tested first, because `[]` on a const object must not be asked for a
// missing key.
std::string TextOf(const Json& object, const std::string& key) {
    Require(object.contains(key) && object[key].is_string(), key + " is not a text");
    return object[key];
}

// Goes through the number's text so that a wide integer such as 5000000000 reaches `ParseInt`
// whole instead of being narrowed by a conversion. A value written as 2.0 is not an integer here
// and is refused.
int IntOf(const Json& object, const std::string& key) {
    Require(object.contains(key) && object[key].is_number_integer(), key + " is not a whole number");
    return Number(DumpJson(object[key]));
}

/// The lowest and highest value of a whole number in a profile.
struct Bounds {
    // These defaults, 0 to 2147483647, hold for each key that `BoundsOf` does not name.
    int Lowest = 0, Highest = std::numeric_limits<int>::max();
};

/// What the game can produce for a key: no negative amounts, and indexes that lie inside the database's tables. Times
/// come from the device's clock, which may be set anywhere.
Bounds BoundsOf(const std::string& key) {
    // A table of 12 rows gives 0 to 11; an empty one gives 0 to -1, which no value can meet.
    const auto index = [](size_t count) { return Bounds{0, static_cast<int>(count) - 1}; };
    if (key == "energy_time" || key == "reward_finish")
        return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Sets only the lowest value; the highest keeps its default.
    if (key == "client_old_id") return {-1};
    if (key == "fighter_id") return index(CommonDB::Fighters.size());
    if (key.starts_with("missile_slot_")) return index(CommonDB::Missiles.size());
    if (key == "mm_score") return {0, MaxMatchmakingScore};
    if (key == "reward_day") return {0, LastRewardDay};
    return {};
}

/// Other players see names on the boards, and the serialised entries hold only letters, digits and separators.
bool HasControlCharacter(const std::string& text) {
    // The parameter is unsigned because a plain char may be signed: the bytes of UTF-8 letters
    // from 0x80 up would then be negative and count as less than a space.
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

/// The profile's keys among `values`, checked. Others are dropped, as the game drops them.
std::string ProfileChanges(const Json& values) {
    // Starts as an object so that a request without any known key gives "{}" and not "null".
    Json changes = Json::object();
    // The blank's own value decides which type a key must have. A key that is absent from `values`
    // stays out of the result, so an update leaves it alone.
    for (const auto& [key, sample] : BlankProfile().items()) {
        if (!values.contains(key)) continue;
        if (sample.is_string()) {
            const std::string text = TextOf(values, key);
            Require(text.size() <= (key == "name" ? MaxNameBytes : MaxTextBytes), key + " is too long");
            Require(!HasControlCharacter(text), key + " holds a control character");
            changes[key] = text;
        } else if (sample.is_boolean()) {
            Require(values[key].is_boolean(), key + " is neither true nor false");
            changes[key] = values[key];
        } else {
            // Whatever is neither a text nor a boolean in the blank profile is taken to be a whole
            // number.
            const int value = IntOf(values, key);
            const Bounds bounds = BoundsOf(key);
            Require(value >= bounds.Lowest && value <= bounds.Highest, key + " is out of range");
            changes[key] = value;
        }
    }
    return DumpJson(changes);
}

/// The game reads some answers as objects whose values are all texts.
std::string AsText(const Json& value) { return value.is_string() ? value.get<std::string>() : DumpJson(value); }

// Returns the key unchanged, so that a caller can check and use it in one expression.
std::string PublicKey(const std::string& key) {
    Require(std::ranges::count(PublicKeys, key), "not a public key");
    return key;
}

/// A stored profile, with empty values for the public keys that its player never sent.
Json PublicPart(const std::string& profile) {
    const Json stored = Json::parse(profile);
    Json part;
    for (const std::string_view view : PublicKeys) {
        const std::string key(view);
        // The blank profile decides whether a missing value becomes "" or 0, which gives a key the
        // same type for every player. The sort in `Clients` needs that to compare like with like.
        part[key] = stored.value(key, BlankProfile().at(key).is_string() ? Json("") : Json(0));
    }
    return part;
}

// A negative index from `TrophyToLeague` counts as the first league, and `at` throws for one past
// the table's end.
int LeagueCategory(int trophies) {
    return CommonDB::Leagues.at(std::max(0, CommonDB::TrophyToLeague(trophies))).Category;
}

}  // namespace

// Members are built in the order of their declaration, so `database_` must stay declared before
// `accounts_` and the throttles, which all take a reference to it.
Api::Api(const std::filesystem::path& dataFolder) : database_(dataFolder / "contrail.sqlite"), accounts_(database_) {
    BlankProfile();  // building one touches the game's statics, which no request thread may do
}

std::string Api::Answer(const Request& request) {
    // `Arguments` counts the segments after the operation. Handlers index `Path` without checking
    // its size, so the number must cover the highest index that they read.
    static constexpr struct {
        std::string_view Method, Operation;
        size_t Arguments;
        std::string (Api::*Handle)(const Request&);
    } Routes[] = {
        {"GET", "ping", 0, &Api::Ping},
        {"PUT", "client", 0, &Api::NewClient},
        {"PUT", "client_id", 1, &Api::Push},
        {"GET", "client_id", 1, &Api::Load},
        {"PUT", "game_over", 0, &Api::GameOver},
        {"PUT", "client_restore", 2, &Api::Restore},
        {"PUT", "client_inv", 2, &Api::Invite},
        {"GET", "later", 1, &Api::Later},
        {"GET", "find_opp", 3, &Api::FindOpponents},
        {"PUT", "clients", 0, &Api::Clients},
        {"GET", "leader_board", 3, &Api::LeaderBoard},
        {"GET", "debug", 1, &Api::Acknowledge},
        {"GET", "events", 0, &Api::Events},
    };
    // A "find_opp" path needs four segments, the operation and three arguments. The size is
    // compared before `Path[0]` is read, so an empty path matches nothing.
    for (const auto& route : Routes)
        if (request.Method == route.Method && request.Path.size() == route.Arguments + 1 &&
            request.Path[0] == route.Operation)
            return (this->*route.Handle)(request);
    // A known operation with the wrong method or number of arguments ends here as well.
    throw Refusal(Status::NotFound, "no such operation");
}

std::string Api::Ping(const Request&) { return WallClock::ToText(WallClock::Now()); }

std::string Api::NewClient(const Request& request) {
    // Checked before the throttle is asked, so a malformed body does not use up one of the
    // sender's attempts.
    const std::string profile = ProfileChanges(ObjectIn(request.Body));
    if (!creationsOfSender_.Attempt(request.Sender))
        throw Refusal(Status::TooManyRequests, "too many new accounts; try again later");
    const auto who = accounts_.Create(profile);
    return DumpJson({{"client_id", who.Id}, {"client_un", who.RestoreCode}, {"client_no", std::to_string(who.Number)}});
}

// The body is checked before the id is looked up, so a bad body is refused even for an unknown id.
std::string Api::Push(const Request& request) {
    return accounts_.Update(request.Path[1], ProfileChanges(ObjectIn(request.Body))) ? "ok" : None;
}

std::string Api::Load(const Request& request) { return accounts_.Profile(request.Path[1]).value_or(None); }

std::string Api::GameOver(const Request& request) {
    const Json report = ObjectIn(request.Body);
    // Every key named here must be present, unlike in `Push`. The report's "trophy" is the
    // profile's "score".
    Json values = {{"name", TextOf(report, "name")}, {"score", IntOf(report, "trophy")}};
    for (const char* key : {"mm_score", "wave", "xp", "avatar_no"}) values[key] = IntOf(report, key);
    // Checked but not kept: it is the league from before the mission, so the boards work it out from the trophies.
    Require(IntOf(report, "league_no") >= 0, "a negative league");
    // `ProfileChanges` adds the range checks that `IntOf` lacks: an "mm_score" of 101 passes above
    // and is refused here.
    return accounts_.Update(TextOf(report, "_id"), ProfileChanges(values)) ? "ok" : None;
}

std::string Api::Restore(const Request& request) {
    ObjectIn(request.Body);
    const int number = Number(request.Path[1]);
    // Made from the parsed number, not the path's text, so that two spellings of one number would
    // share a count.
    const std::string account = std::to_string(number);
    // Attempts are counted before the code is tested, so guesses sent side by side cannot all slip
    // in ahead of the count.
    const auto bySender = restoresOfSender_.Attempt(request.Sender);
    // Asked only if the sender's own throttle agreed; a sender over the limit uses up nothing of
    // the account's count.
    const auto byAccount = bySender ? restoresOfAccount_.Attempt(account) : std::nullopt;
    if (!byAccount) throw Refusal(Status::TooManyRequests, "too many wrong codes; try again later");
    const auto restored = accounts_.Restore(number, ToLower(request.Path[2]));
    if (!restored) return None;
    // A right code takes both attempts back, which leaves the wrong ones counted.
    restoresOfSender_.Forgive(*bySender);
    restoresOfAccount_.Forgive(*byAccount);

    Json answer = Json::parse(restored->Profile);
    for (Json& value : answer) value = AsText(value);
    // Written after the loop so that these values win over stored keys of the same name.
    answer["_id"] = restored->Who.Id;
    answer["client_un"] = restored->Who.RestoreCode;
    answer["client_no"] = account;
    return DumpJson(answer);
}

std::string Api::Invite(const Request& request) {
    ObjectIn(request.Body);
    // The path can lower the reward but not raise it: were `InviteRedeemGold` 50, 80 would give 50
    // and 20 would give 20. A negative amount passes through `min` and is caught below.
    const int gold = std::min(Number(request.Path[2]), CommonDB::InviteRedeemGold);
    Require(gold >= 0, "a negative amount");
    return accounts_.CreditInvite(Number(request.Path[1]), gold, CommonDB::MaxInviteCount, request.Sender) ? "ok"
                                                                                                           : None;
}

std::string Api::Later(const Request& request) {
    const auto changes = accounts_.PendingChanges(request.Path[1]);
    if (!changes) return None;
    return DumpJson({{"later_set", changes->Set}, {"later_add", changes->Add}, {"later_support", changes->Support}});
}

std::string Api::FindOpponents(const Request& request) {
    const auto handles = accounts_.FindOpponents(request.Path[1], Number(request.Path[2]), ListLength(request.Path[3]));
    // A known player without opponents gets "[]"; "none" is kept for an unknown id.
    return handles ? DumpJson(*handles) : None;
}

std::string Api::Clients(const Request& request) {
    const Json query = ObjectIn(request.Body);
    std::vector<std::string> keys;
    for (const std::string& key : Split(TextOf(query, "detail"), ' '))
        if (!key.empty()) keys.push_back(PublicKey(key));
    // The sort key must be public too, or the order of the answer would tell something about a
    // hidden value.
    const std::string sortBy = PublicKey(TextOf(query, "sortBy"));
    const bool ascending = IntOf(query, "ascending") > 0;
    // A missing list becomes null, which the next check refuses because it is not an array.
    const Json handles = query.value("userIds", Json());
    Require(handles.is_array() && handles.size() <= MaxListLength, "userIds is not a short list");

    std::vector<Json> players;
    for (const Json& handle : handles) {
        Require(handle.is_string(), "userIds holds something other than texts");
        // Handles that match no player are skipped, so the answer may be shorter than the list.
        if (const auto profile = accounts_.ProfileByHandle(handle)) players.push_back(PublicPart(*profile));
    }
    // Players with equal values keep the order of the request. Descending order swaps the
    // operands; negating the comparison would put equal players before each other, which a sort
    // does not allow.
    std::stable_sort(players.begin(), players.end(), [&](const Json& a, const Json& b) {
        return ascending ? a[sortBy] < b[sortBy] : b[sortBy] < a[sortBy];
    });

    Json answer = Json::array();
    for (const Json& player : players) {
        Json& record = answer.emplace_back(Json::object());
        // Values become texts only after the sort, since as texts "10" would come before "9".
        for (const std::string& key : keys) record[key] = AsText(player[key]);
    }
    return DumpJson(answer);
}

std::string Api::LeaderBoard(const Request& request) {
    // Any int may be cast to this enum, so the check below must come before the board is used.
    const auto board = static_cast<Accounts::Board>(Number(request.Path[1]));
    Require(board == Accounts::Board::Trophies || board == Accounts::Board::Waves, "no such board");

    // The answer's first element holds only the rank, -1 for a player who is not listed; the rows
    // follow it.
    Json answer = Json::array({{{"myRank", accounts_.Rank(board, request.Path[3]).value_or(-1)}}});
    // "score" is the value of the board asked for, while the league comes from the trophies on
    // both boards.
    for (const auto& standing : accounts_.Top(board, ListLength(request.Path[2])))
        answer.push_back({{"name", standing.Name},
                          {"score", standing.Value},
                          {"xp", standing.Xp},
                          {"league_no", LeagueCategory(standing.Trophies)},
                          {"avatar_no", standing.Avatar}});
    return DumpJson(answer);
}
