/*
 * Checks how TarvikAnalytics keeps its tags: in memory in AnalyticsDic, and enciphered as JSON in
 * Settings. Setting or adding a tag writes the store at once, while Initialize reads the store
 * back over whatever memory holds. The tests therefore change one side, reload, and compare the
 * other.
 */
#include <gtest/gtest.h>

#include "data/Cipher.h"
#include "net/TarvikAnalytics.h"
#include "net/TarvikDebug.h"
#include "platform/services/Settings.h"
#include "support/GameData.h"
#include "support/LogCapture.h"

namespace {

struct Tags : testing::Test {
    void SetUp() override { LoadGameData(); }
};

}  // namespace

TEST_F(Tags, AreSavedAtOnceAndReplaceThoseInMemory) {
    EXPECT_EQ(TarvikAnalytics::GetTag("sessions", -1), -1);
    TarvikAnalytics::AddTag("sessions", 3);
    TarvikAnalytics::AddTag("sessions", 2);
    TarvikAnalytics::SetTag("flag", true);
    TarvikAnalytics::SetTag("real", 1);
    // A whole number plus a real one becomes real: 1 + 0.5 is kept as 1.5.
    TarvikAnalytics::AddTag("real", 0.5f);
    TarvikAnalytics::SetTag("full", INT32_MAX);
    // The sum stays at the largest int instead of wrapping round to a negative number.
    TarvikAnalytics::AddTag("full", 1);
    TarvikAnalytics::SetTag("text", "word");
    // Text and numbers do not add up, so this call and the next leave their tags as they were.
    TarvikAnalytics::AddTag("text", 1);
    TarvikAnalytics::AddTag("flag", "word");

    // Written past SetTag and so never saved; the reload must drop it.
    TarvikAnalytics::AnalyticsDic.Set("unsaved", 1);
    TarvikAnalytics::Initialize();
    EXPECT_EQ(TarvikAnalytics::AnalyticsDic.ToJson(),
              R"({"sessions":5,"flag":1,"real":1.5,"full":2147483647,"text":"word"})");
    EXPECT_EQ(TarvikAnalytics::GetTag("flag", 0), 1);
}

TEST_F(Tags, AStoredValueThatIsNoWholeNumberIsDroppedAlone) {
    // Only "sessions" and "gdpr_consent" pass: text that reads as a whole number counts as one,
    // but true, 1.5 and "abc" do not.
    Settings::SetString("TarvikAnalytics", Cipher::Encrypt(R"({"tut_finished":"abc","sessions":4,"CamView":true,)"
                                                           R"("gdpr_consent":"1","real":1.5})"));
    TarvikAnalytics::InitializeOrStartFresh();
    EXPECT_FALSE(Settings::Has("TarvikAnalytics-Damaged"));
    EXPECT_EQ(TarvikAnalytics::GetTag("tut_finished", 0), 0);
    EXPECT_EQ(TarvikAnalytics::GetTag("CamView", 2), 2);
    EXPECT_EQ(TarvikAnalytics::GetTag("real", 0), 0);
    EXPECT_EQ(TarvikAnalytics::GetTag("gdpr_consent", -1), 1);
    TarvikAnalytics::AddTag("sessions", 1);
    TarvikAnalytics::Initialize();
    // AddTag saved the cleaned dictionary, so the dropped tags are gone from the store too, and
    // "1" is still text.
    EXPECT_EQ(TarvikAnalytics::AnalyticsDic.ToJson(), R"({"sessions":5,"gdpr_consent":"1"})");
    // The dictionary is static and would carry these tags into the next test.
    TarvikAnalytics::AnalyticsDic = {};
}

TEST_F(Tags, DamagedOnesAreSetAside) {
    Settings::SetString("TarvikAnalytics", "damage");
    EXPECT_ANY_THROW(TarvikAnalytics::Initialize());
    TarvikAnalytics::InitializeOrStartFresh();
    EXPECT_EQ(Settings::GetString("TarvikAnalytics-Damaged"), "damage");
    EXPECT_FALSE(Settings::Has("TarvikAnalytics"));
}

TEST_F(Tags, TheDebugLevelDecidesOnLogLinesAndThePlainCopy) {
    Object& off = Object::Create("Manager");
    // An inactive object keeps GameManager from waking, so Me has to be set by hand.
    off.SetActive(false);
    GameManager::Me = off.Add<GameManager>();
    // The levels rise from 0, so the missing plain copy is checked before a higher level writes
    // one.
    for (int level = 0; level <= 2; ++level) {
        LogCapture log;
        GameManager::Me->DebugMode = DebugMODE{level};
        TarvikAnalytics::SetTag("tag", 4);
        TarvikDebug::LogError("detail", DebugMODE::ExtendedDebug);
        EXPECT_EQ(log.Has("SetTag: tag=4"), level >= 1);
        EXPECT_EQ(log.Has("detail"), level == 2);
        EXPECT_EQ(Settings::GetString("TarvikAnalytics-Decipher"), level >= 1 ? R"({"tag":4})" : "");
    }
}
