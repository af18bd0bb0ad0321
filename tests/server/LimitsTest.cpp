/*
 * Hands requests straight to an Api in this process, each with a made-up sender address, to check
 * the limits on restore guesses, new accounts and invites, and the handing out of deferred
 * changes. Ask turns a thrown Refusal into a status, so a test compares plain numbers. Restart
 * replaces the Api but keeps the folder, so whatever still holds afterwards was read back from
 * storage.
 */
#include <gmock/gmock.h>

#include "Api.h"
#include "HashGate.h"
#include "Refusal.h"
#include "data/CommonDB.h"
#include "platform/core/Text.h"
#include "platform/services/Json.h"
#include "support/GameData.h"
#include "support/TempFolder.h"

namespace {

struct Answer {
    int Status = 200;
    std::string Body;
};

struct Account {
    std::string Id, Code, Number;
};

/// The game's protocol in this process, so that requests can come from many addresses.
class Limits : public testing::Test {
protected:
    void SetUp() override {
        LoadGameData();
        api.emplace(folder.Path());
    }

    Answer Ask(const std::string& sender, const std::string& method, const std::string& path,
               const std::string& body = "") {
        try {
            return {200, api->Answer({method, Split(path, '/'), body, sender})};
        } catch (const Refusal& refusal) {
            return {static_cast<int>(refusal.Code), refusal.what()};
        }
    }
    Account Create(const std::string& sender = "10.0.0.1", const std::string& profile = "{}") {
        const Json reply = Json::parse(Ask(sender, "PUT", "client", profile).Body);
        return {reply.at("client_id"), reply.at("client_un"), reply.at("client_no")};
    }
    Answer Restore(const std::string& sender, const Account& account, const std::string& code) {
        return Ask(sender, "PUT", "client_restore/" + account.Number + "/" + code, "{}");
    }
    Answer Invite(const std::string& sender, const Account& inviter) {
        return Ask(sender, "PUT", Format("client_inv/{0}/{1}", inviter.Number, CommonDB::InviteRedeemGold), "{}");
    }
    Json Later(const Account& account) {
        const std::string reply = Ask("10.0.0.1", "GET", "later/" + account.Id).Body;
        return reply == "none" ? Json() : Json::parse(reply);
    }
    void Restart() {
        // The old Api is destroyed before the new one opens the same folder.
        api.reset();
        api.emplace(folder.Path());
    }

    // Declared before the Api, so it outlives the Api that works in it.
    TempFolder folder;
    std::optional<Api> api;
};

/// More than any limit allows.
constexpr int MostTries = 100;

std::string Address(int n) { return Format("10.1.{0}.{1}", n / 250, n % 250 + 1); }

}  // namespace

TEST_F(Limits, AStrangerCannotLockTheOwnerOutAndNoRestartForgetsTheGuesses) {
    const Account owner = Create();
    // Keeps the first part of the real code, so only the part after the dash is wrong.
    const std::string wrong = Split(owner.Code, '-').at(0) + "-123456789";
    // A wrong code is still answered with 200; the loop ends at the first refusal. That more than
    // 3 get through matters below, where each stranger makes 3.
    int guesses = 0;
    while (guesses < MostTries && Restore("10.9.9.9", owner, wrong).Status == 200) ++guesses;
    EXPECT_GT(guesses, 3);
    EXPECT_LT(guesses, MostTries);
    Restart();
    EXPECT_EQ(Restore("10.9.9.9", owner, owner.Code).Status, 429) << "the stranger's address stays barred";
    EXPECT_THAT(Restore("10.0.0.1", owner, owner.Code).Body, testing::HasSubstr(owner.Id));

    // A crowd of strangers, each within its own limit, bars the account; and what is barred is still barred.
    int status = 200;
    // Both loops stop at the first answer other than 200. As 3 guesses are within one address's
    // limit, the 429 must come from the account's own count.
    for (int sender = 0; sender < 200 && status == 200; ++sender)
        for (int guess = 0; guess < 3 && status == 200; ++guess) status = Restore(Address(sender), owner, wrong).Status;
    EXPECT_EQ(status, 429);
    Restart();
    // The owner's own address, which worked before the crowd came, is now refused as well.
    EXPECT_EQ(Restore("10.0.0.1", owner, owner.Code).Status, 429);
}

TEST_F(Limits, GuessesWaitOnlyBrieflyWhileEveryHashingPlaceIsTaken) {
    const Account owner = Create();
    {
        std::vector<std::unique_ptr<HashGate::Place>> taken;
        // Each Place holds one hashing place until the vector is destroyed at the end of the
        // block, after which the same restore succeeds.
        for (int place = 0; place < HashGate::Width; ++place) taken.push_back(std::make_unique<HashGate::Place>());
        EXPECT_EQ(Restore("10.0.0.2", owner, owner.Code).Status, 503);
        EXPECT_EQ(Ask("10.0.0.2", "PUT", "client", "{}").Status, 503);
    }
    EXPECT_THAT(Restore("10.0.0.2", owner, owner.Code).Body, testing::HasSubstr(owner.Id));
}

TEST_F(Limits, AnAddressMakesOnlySoManyAccountsAndCreditsAnInviterOnce) {
    int made = 0;
    while (made < MostTries && Ask("10.0.0.7", "PUT", "client", "{}").Status == 200) ++made;
    EXPECT_GT(made, 1);
    EXPECT_LT(made, MostTries);
    EXPECT_EQ(Ask("10.0.0.7", "PUT", "client", "{}").Status, 429);
    const Account inviter = Create("10.0.0.8");

    // Repeated invites are answered "ok" as well; only the deferred change shows that one of them
    // counted.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Invite("10.0.0.7", inviter).Body, "ok");
    EXPECT_EQ(Later(inviter).at("later_add"),
              DumpJson({{"gold", Format("int${0}", CommonDB::InviteRedeemGold)}, {"inv_cnt", "int$1"}}));
    // Three addresses more than the cap, on top of the credit from 10.0.0.7. The surplus is still
    // answered "ok" but adds neither gold nor count.
    for (int sender = 0; sender < CommonDB::MaxInviteCount + 3; ++sender)
        EXPECT_EQ(Invite(Address(sender), inviter).Body, "ok");
    EXPECT_EQ(Json::parse(Later(inviter).at("later_add").get<std::string>()),
              Json({{"gold", Format("int${0}", CommonDB::MaxInviteCount * CommonDB::InviteRedeemGold)},
                    {"inv_cnt", Format("int${0}", CommonDB::MaxInviteCount)}}));
}

TEST_F(Limits, DeferredChangesComeAgainUntilTheGamePushesTheirMark) {
    const Account inviter = Create("10.0.0.1", R"({"gold": 100})");
    EXPECT_EQ(Later(inviter), Json());
    Invite("10.0.0.2", inviter);
    const Json first = Later(inviter);
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(Later(inviter), first) << "a reply that was lost is not lost";
    Restart();
    EXPECT_EQ(Later(inviter), first);

    // The game applies the change, then pushes its whole profile; a change made meanwhile still waits.
    Invite("10.0.0.3", inviter);
    // The value of later_set is itself JSON text, with the mark written like "int$5"; the part
    // after the dollar sign is the number to push back.
    const Json mark = Json::parse(first.at("later_set").get<std::string>());
    const int applied = ParseInt(Split(mark.at("client_old_id").get<std::string>(), '$').at(1)).value();
    const Json pushed = {{"gold", 100 + CommonDB::InviteRedeemGold}, {"inv_cnt", 1}, {"client_old_id", applied}};
    EXPECT_EQ(Ask("10.0.0.1", "PUT", "client_id/" + inviter.Id, DumpJson(pushed)).Body, "ok");
    const Json second = Later(inviter);
    // One reward is left, not two: the push confirmed the first invite and left the later one
    // waiting under a new mark.
    EXPECT_EQ(Json::parse(second.at("later_add").get<std::string>()).at("gold"),
              Format("int${0}", CommonDB::InviteRedeemGold));
    EXPECT_NE(second.at("later_set"), first.at("later_set"));

    // A game that lowers its mark again gets nothing twice: what it has confirmed is gone.
    Ask("10.0.0.1", "PUT", "client_id/" + inviter.Id, R"({"client_old_id": 999999})");
    Ask("10.0.0.1", "PUT", "client_id/" + inviter.Id, R"({"client_old_id": -1})");
    EXPECT_EQ(Later(inviter), Json());
}
