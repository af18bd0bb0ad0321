/*
 * Covers the stored player profile from its encryption up to the identity and invitation codes
 * built on it. Loaded encrypts a JSON text into Settings and reads it back with LoadFromPrefs, so
 * the profile tests pass through the same storage as the game. Unreadable single values must fall
 * back to defaults, while a text that is no usable object must throw. LoadOrStartFresh turns that
 * failure into a new profile and keeps the damaged one aside. Settings and ServerManager::Me are
 * shared state, which is why the data is loaded before each Profile test; the InviteCode tests
 * need neither.
 */
#include <gmock/gmock.h>

#include "Mutate.h"
#include "data/Cipher.h"
#include "data/Configuration.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/ServerManager.h"
#include "platform/core/Text.h"
#include "platform/services/Crypto.h"
#include "platform/services/Settings.h"
#include "support/GameData.h"
#include "support/LogCapture.h"

using testing::ElementsAre;

namespace {

struct Profile : testing::Test {
    void SetUp() override { LoadGameData(); }

    static GameClient Loaded(const std::string& json) {
        // Overwrites whatever profile was stored before. Exceptions from reading the text pass
        // through to the test.
        Settings::SetString("ClientData", Cipher::Encrypt(json));
        GameClient client;
        client.LoadFromPrefs();
        return client;
    }
};

using StoredCipher = Profile;

}  // namespace

TEST_F(StoredCipher, RoundTripsWithAFreshSalt) {
    // The lengths fit 64 bytes in front and padding of at least one byte to blocks of 32. So 31
    // letters make 64 + 32 = 96 bytes, 128 in Base64, while 32 letters need a second block: 128
    // bytes, 172 in Base64.
    for (auto [text, length] : {std::pair<std::string, size_t>{"", 128},
                                {std::string(31, 'a'), 128},
                                {std::string(32, 'a'), 172},
                                {"خلبان", 128}}) {
        const std::string cipher = Cipher::Encrypt(text);
        EXPECT_EQ(cipher.size(), length);
        EXPECT_EQ(Cipher::Decrypt(cipher), text);
        // Equal texts must not give equal results, or the salt would have been reused.
        EXPECT_NE(Cipher::Encrypt(text), cipher);
    }
}

TEST_F(StoredCipher, ReadsATextMadeElsewhere) {
    // A round trip would still pass if both directions changed together; a fixed text pins the
    // format itself. The password is given here, so the test does not depend on the game's own.
    EXPECT_EQ(
        Cipher::Decrypt("N2tY9ndDVf0q0Ow0PxaY16ckgk0fdyMYvc8aFcEzzYvoxBMx120RDBG5YRiBDCZn6X+rXO0UdAMgQndstTEe734Lm/GI"
                        "xjZnudEat//u4BBd1Gpkyq6GpqiqzYfbfDY4",
                        "test-pass"),
        "abcdefghijklmnopqrstuvwxyz01234");
}

TEST_F(StoredCipher, RefusesMalformedTexts) {
    // All four sizes are below 96 bytes, the smallest complete text, and 95 misses it by one.
    for (size_t bytes : {0, 63, 64, 95})
        EXPECT_ANY_THROW(Cipher::Decrypt(Crypto::ToBase64(std::string(bytes, 'x')))) << bytes;
    const std::string cipher = Cipher::Encrypt("text");
    Rng rng;
    int refused = 0;
    for (int i = 0; i < 200; ++i) {
        // Only runtime_error counts as a refusal, so any other exception ends the test as a
        // failure.
        try {
            Cipher::Decrypt(Mutate(cipher, rng));
        } catch (const std::runtime_error&) {
            ++refused;
        }
    }
    // Not every change has to be noticed, as some may leave a text that can still be decrypted;
    // most must be refused.
    EXPECT_GT(refused, 150);
    // Without a password argument, Decrypt depends on the server manager, and its absence must end
    // in an exception.
    ServerManager::Me = nullptr;
    EXPECT_ANY_THROW(Cipher::Decrypt(cipher));
}

TEST_F(Profile, ANewOneIsStoredAndEveryChangeComesBack) {
    GameClient first;
    // Nothing is stored yet, so this makes a new profile and saves it at once. The second client
    // can have the same name only by reading that one.
    first.LoadFromPrefs();
    GameClient second;
    second.LoadFromPrefs();
    EXPECT_EQ(second.name, first.name);
    EXPECT_EQ(second.MongoClient.size(), 22u);
    EXPECT_EQ(second.StringColumn("fighters_data", ""), "L1" + std::string(60, ';'));
    EXPECT_FALSE(Settings::Has("ClientDataDecipher"));

    // The fields stand in the order in which they are saved, since the result is compared as a
    // text. The string breaks off inside missions_data because saving appends further separators
    // there. The gold is the largest int and must survive unchanged.
    const std::string json =
        R"({"client_old_id":1,"notif_id":"n","name":"خلبان","avatar_no":7,"xp":2,"score":3,"wave":4,"gold":2147483647,)"
        R"("mm_score":6,"inv_cnt":8,"inv_redeem":true,"gift_code":"g","fighter_id":19,"missile_slot_1":4,)"
        R"("missile_slot_2":9,"missile_slot_3":14,"reward_day":3,"reward_finish":1800000001,"energy_time":1800000002,)"
        R"("missions_data":";L1;)";
    Loaded(json + R"(","missiles_data":"A0,U1;A25,U0"})").SaveToPrefs();
    const std::string saved = Cipher::Decrypt(Settings::GetString("ClientData"));
    EXPECT_THAT(saved, testing::StartsWith(json));
    EXPECT_THAT(saved, testing::HasSubstr(R"("missiles_data":"A0,U1;A25,U0;;)"));
}

TEST_F(Profile, UnreadableValuesTakeTheirDefaults) {
    // Not loaded from storage, so its fields are the plain defaults to compare with.
    const GameClient fresh;
    // A number in quotes is accepted, but a fraction is not. The value 4294967297 is 2^32 + 1 and
    // would wrap to 1 in 32 bits, so it must be refused as well.
    const GameClient client = Loaded(R"({"wave":"15","gold":15.5,"xp":4294967297,"score":[1],"name":null,"old":1,
        "inv_redeem":"TRUE","fighters_data":";L3;X5,L2;Lx","missiles_data":"U1;A7"})");
    EXPECT_THAT((std::array{client.wave, client.gold, client.xp, client.score}),
                ElementsAre(15, fresh.gold, fresh.xp, fresh.score));
    EXPECT_THAT(client.name, testing::StartsWith("Pilot "));
    EXPECT_TRUE(client.inv_redeem);
    EXPECT_FALSE(client.MongoClient.Has("old"));
    // An empty first entry gives the starting level 1, and an unknown part such as X5 is skipped
    // while L2 after it still counts. A level without a number and a missing entry both give 0.
    for (int i = 0; int level : {1, 3, 2, 0, 0}) EXPECT_EQ(client.fighters_data[i++].Level, level) << i;
    EXPECT_EQ(client.missiles_data[0].Ammo, fresh.missiles_data[0].Ammo);
    EXPECT_EQ(client.missiles_data[1].Serialize(), "A7,U0");
}

TEST_F(Profile, WhatANewPilotOwnsComesBackEmptyOnceItIsGone) {
    // The filled weapon entries are 0, 5, 10, 15 and 16. Zeros are written out, since an omitted
    // entry would bring the starting equipment back.
    GameClient client =
        Loaded(R"({"fighters_data":"L0;L2;","missiles_data":"A0,U0;;;;;A0,U0;;;;;A0,U1;;;;;A0,U0;A7,U0;"})");
    client.SaveToPrefs();
    // Starts from an empty object, so the checks see what was stored and not what stayed in
    // memory.
    client = GameClient();
    client.LoadFromPrefs();
    EXPECT_THAT((std::array{client.fighters_data[0].Level, client.fighters_data[1].Level}), ElementsAre(0, 2));
    // An entry without ammunition and unlock serializes to an empty text; either of them alone is
    // enough to be written.
    for (int weapon : {0, 5, 10, 15, 16})
        EXPECT_EQ(client.missiles_data[weapon].Serialize(), weapon == 10   ? "A0,U1"
                                                            : weapon == 16 ? "A7,U0"
                                                                           : "")
            << weapon;
}

TEST_F(Profile, IndexesOutsideTheirTablesTakeTheirDefaults) {
    // Each weapon slot owns five indexes, so 5 is a real weapon but wrong for slot 1. The defaults
    // 0, 5 and 10 are the first of each group. Fighter 20 is one past the end of the table.
    const GameClient client = Loaded(R"({"fighter_id":20,"missile_slot_1":5,"missile_slot_2":-1,"missile_slot_3":100,
        "reward_day":5,"avatar_no":-3})");
    EXPECT_THAT((std::array{client.fighter_id, client.missile_slot_1, client.missile_slot_2, client.missile_slot_3,
                            client.reward_day}),
                ElementsAre(0, 0, 5, 10, 0));
    EXPECT_GE(client.avatar_no, 0);
}

TEST_F(Profile, MutatedJsonIsRefusedOrSound) {
    const std::string json = GameManager::Client->MongoClient.ToJson();
    Rng rng;
    int loaded = 0;
    for (int i = 0; i < 200; ++i) {
        try {
            const GameClient client = Loaded(Mutate(json, rng));
            // Whatever loads after a mutation must still have indexes that fit the tables, as
            // other code uses them directly.
            EXPECT_TRUE(client.fighter_id >= 0 && client.fighter_id < 20 && client.missile_slot_3 < 15);
            ++loaded;
        } catch (const std::invalid_argument&) {
        }
    }
    EXPECT_GT(loaded, 0);
    // Valid JSON, but an array instead of an object.
    EXPECT_THROW(Loaded("[]"), std::invalid_argument);
    // A parser that calls itself for each bracket could exhaust the stack at this depth, so the
    // nesting must end in an ordinary exception.
    EXPECT_THROW(Loaded("{\"xp\":" + std::string(100000, '[') + std::string(100000, ']') + "}"), std::invalid_argument);
}

TEST_F(Profile, ADamagedOneIsSetAsideWithItsIdentity) {
    GameClient::SetMainId("old-id");
    GameClient::SetMainUsername("old-code");
    GameClient::SetMainNo(7);
    GameClient client;
    // The first call finds no profile and the second a sound one; neither may touch the identity
    // set above.
    client.LoadOrStartFresh();
    client.LoadOrStartFresh();
    EXPECT_EQ(GameClient::MainId(), "old-id") << "a sound profile keeps its identity";

    Settings::SetString("ClientData", "first damage");
    // Plain loading just reports the damage. Repair is left to LoadOrStartFresh, after which the
    // same load succeeds.
    EXPECT_ANY_THROW(client.LoadFromPrefs());
    LogCapture log;
    client.LoadOrStartFresh();
    EXPECT_TRUE(log.Has("ClientData is damaged"));
    EXPECT_NO_THROW(client.LoadFromPrefs());
    // The new profile must not go on under the old identity, so the ID falls back to the
    // configured one and name and number to their empty values. The old code remains readable
    // under its own key.
    EXPECT_FALSE(Settings::Has("ClientId"));
    EXPECT_EQ(GameClient::MainId(), Configuration::Text("clientId"));
    EXPECT_EQ(GameClient::MainUsername(), "-");
    EXPECT_EQ(GameClient::MainNo(), -1);
    EXPECT_EQ(Cipher::Decrypt(Settings::GetString("ClientUN-Damaged")), "old-code");

    Settings::SetString("ClientData", "second damage");
    client.LoadOrStartFresh();
    EXPECT_EQ(Settings::GetString("ClientData-Damaged"), "first damage");
    // The second copy gets a numbered key, so the first damaged text is not overwritten.
    EXPECT_EQ(Settings::GetString("ClientData-Damaged2"), "second damage");
}

TEST_F(Profile, TheIssuedIdReplacesTheConfiguredOneForTheRun) {
    EXPECT_THAT(GameClient::MainId(), testing::MatchesRegex("[0-9a-f]{24}"));
    Settings::SetString("ClientId", Cipher::Encrypt("stored"));
    EXPECT_EQ(GameClient::MainId(), "stored");
    GameClient::SetMainId("issued");
    EXPECT_EQ(Cipher::Decrypt(Settings::GetString("ClientId")), "issued");
    // Even with the stored value gone the issued ID stays in force, since SetMainId also keeps it
    // in memory. Before that, a stored ID already took precedence over the configured one.
    Settings::Delete("ClientId");
    EXPECT_EQ(GameClient::MainId(), "issued");

    // A name stored without encryption is returned as it stands.
    Settings::SetString("ClientUN", "abcdefg-123");
    EXPECT_EQ(GameClient::MainUsername(), "abcdefg-123");
}

TEST(InviteCode, DecodesToItsNumberAndCatchesEverySingleSlip) {
    Rng rng;
    std::vector<int> numbers{0, 1, 35, 36, INT32_MAX};
    for (int i = 0; i < 2000; ++i) numbers.push_back(rng.Int(0, INT32_MAX));
    for (int number : numbers) {
        std::string code = GameClient::ClientNoToInvID(number);
        // Codes are typed in by players, so capitals must decode to the same number.
        ASSERT_EQ(GameClient::InvID2ClientNo(ToUpper(code)), number) << code;
        // Codes have seven characters, so the remainder spreads the slip over all positions.
        char& slip = code.at(number % 7);
        // Takes another letter when q is already there, because an unchanged code would rightly
        // decode.
        slip = slip == 'q' ? '4' : 'q';
        ASSERT_EQ(GameClient::InvID2ClientNo(code), -1) << code;
    }
    EXPECT_EQ(GameClient::ClientNoToInvID(0), "ct7lxg2") << "codes in players' hands must stay valid";
    EXPECT_EQ(GameClient::ClientNoToInvID(-1), "-");
    for (const char* code : {"", "ct7lxg", "ct7lxg2r"}) EXPECT_EQ(GameClient::InvID2ClientNo(code), -1) << code;
}

TEST(InviteCode, RefusesEveryCharacterOutsideItsAlphabet) {
    EXPECT_EQ(GameClient::InvID2ClientNo("8a436b0"), 4711);
    for (int number : {0, 4711, INT32_MAX}) {
        const std::string code = GameClient::ClientNoToInvID(number);
        for (size_t at = 0; at < code.size(); ++at)
            for (int byte = 1; byte < 256; ++byte) {
                // Letters and digits are left out, as they may be valid at that position. The test
                // uses the int from 1 to 255, which isalnum accepts, and not a char that could be
                // negative.
                if (std::isalnum(byte)) continue;
                std::string slipped = code;
                // Values above 127 turn negative where char is signed, and the decoder has to
                // refuse those too.
                slipped[at] = static_cast<char>(byte);
                ASSERT_EQ(GameClient::InvID2ClientNo(slipped), -1) << slipped;
            }
    }
}
