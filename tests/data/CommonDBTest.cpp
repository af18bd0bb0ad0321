/*
 * Checks how text becomes the game's tables and what the lookups make of them: levels, leagues,
 * rewards, energy and generated opponents. The tables are static members of CommonDB, so data is
 * loaded before each test and a table replaced by one test has to be loaded anew for the next.
 * LoadWith swaps a single section and keeps the packaged rest, which lets a test use small numbers
 * or a broken row while the other sections stay loadable. The last test judges the packaged
 * numbers themselves against limits other code depends on.
 */
#include <gmock/gmock.h>

#include <set>

#include "Mutate.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/SharedPlayerData.h"
#include "platform/core/Text.h"
#include "support/GameData.h"
#include "support/LogCapture.h"

using testing::ElementsAre;

namespace {

struct Database : testing::Test {
    void SetUp() override { LoadGameData(); }

    /// Loads the packaged text with one section's rows replaced: of two sections with one name the first counts.
    static void LoadWith(const std::string& section, const std::string& rows) {
        // The word title fills the line of column names, which the parser skips; without it the
        // first row would be lost.
        CommonDB::LoadInfo("#" + section + "\ntitle\n" + rows + "\n" + CommonDB::PackagedText());
    }
};

}  // namespace

TEST_F(Database, CutsSectionsAtExactHeaders) {
    // The header #AB must not pass for A, and the second #A must not add its row. Blank lines at
    // both ends of the section vanish, while the one between two rows stays as an empty row.
    const std::string text = "#AB\nno\n#A\ntitle\n\n one \r\n  \ntwo\n  \n#Empty\n#A\ntitle\nlater\n#Last\ntitle";
    EXPECT_THAT(CommonDB::DBFindSection(text, "A").Rows, ElementsAre("one", "", "two"));
    EXPECT_TRUE(CommonDB::DBFindSection(text, "Empty").Rows.empty());
    EXPECT_TRUE(CommonDB::DBFindSection(text, "Last").Rows.empty());
    // A carriage return after a header makes it a different line, so the first section sought is
    // not found. In a row, as above, the same character is just trimmed.
    EXPECT_THAT([] { CommonDB::LoadInfo(ReplaceAll(CommonDB::PackagedText(), "\n", "\r\n")); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Section: Game Info Not Founded!")));
}

TEST_F(Database, PutsEachCellInItsField) {
    LogCapture log;
    // The numeric cells differ from each other, so two swapped columns would show. The thirteenth
    // cell is one too many; it is reported in the log and the row still loads.
    LoadWith("Missions", "1, Name, 2, 3, 4, text, 5, 0.5, 6, 7, 8, 9, extra");
    const auto mission = CommonDB::Missions.at(0);
    EXPECT_THAT(
        (std::array{mission.UID, mission.Score, mission.Cost, mission.Prize, mission.SceneNo, mission.MinMissile4}),
        ElementsAre(1, 2, 3, 4, 5, 9));
    EXPECT_EQ(mission.Stars, 0.5f);
    EXPECT_TRUE(log.Has("MissionData: Newer Version on Server"));

    // The leading 2 says how many system names follow, and the cells after them shift with it:
    // with 0 names the interval is already the third cell. Names match by exact case, so rayka
    // becomes None.
    LoadWith("AD Config", "2, Rayka, rayka, TRUE, 60");
    EXPECT_THAT(CommonDB::ADSystems, ElementsAre(ADSystem::Rayka, ADSystem::None));
    EXPECT_TRUE(CommonDB::ExclusiveAd);
    LoadWith("AD Config", "0, false, 7");
    EXPECT_EQ(CommonDB::SpinWheelInterval, 7);
    // The space before the comma belongs to the name here, so it matches no system.
    EXPECT_EQ(CommonDB::ADSystemData("Rayka ,k,r,s,b,f").AdSystem, ADSystem::None);
}

TEST_F(Database, RefusesMalformedRows) {
    EXPECT_THROW(LoadWith("Game Info", ""), std::out_of_range);
    // Six cells are one short of a fighter's row; the complete one two lines below has seven and
    // fails for its text instead.
    EXPECT_THROW(LoadWith("Fighters", "0, A, 1, 1, 1, 1"), std::out_of_range);
    // The count is the largest int, so adding even one to it would overflow. It has to end in the
    // same exception as any other missing cell.
    EXPECT_THROW(LoadWith("AD Config", "2147483647, Rayka"), std::out_of_range);
    EXPECT_THROW(LoadWith("Fighters", "0, A, fast, 1, 1, 1, 0"), std::invalid_argument);
    EXPECT_THROW(LoadWith("Operations", "0, A, B, 0, yes"), std::invalid_argument);
}

TEST_F(Database, AMutatedTextLoadsOrThrows) {
    LogCapture quiet;
    Rng rng;
    int refused = 0;
    for (int i = 0; i < 150; ++i) {
        // Only exceptions derived from std::exception count as a refusal; a crash or another type
        // fails the test.
        try {
            CommonDB::LoadInfo(Mutate(CommonDB::PackagedText(), rng));
        } catch (const std::exception&) {
            ++refused;
        }
    }
    // Both bounds matter: if all texts were refused or none, the loop would have exercised just
    // one of the two outcomes.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 150);
}

TEST_F(Database, ExperimentsFallBackToTheDefault) {
    using enum CommonDB::ExperimentData::VALUES;
    // The last cell of the first row is empty, and the second row has no readable value in any
    // cell after its name.
    LoadWith("Experiments", "On, true, 3, 1.5,\nOdd, maybe, , ,");
    EXPECT_TRUE(CommonDB::ExperimentEnabled("On"));
    EXPECT_FALSE(CommonDB::ExperimentEnabled("Odd"));
    EXPECT_EQ(CommonDB::Experiment("On", Value1, 9), 3);
    EXPECT_EQ(CommonDB::Experiment("On", Value2, 9.0f), 1.5f);
    // The type of the default decides how the cell is read. As a float it is 1.5, but as an int it
    // is unreadable and the default 9 is returned.
    EXPECT_EQ(CommonDB::Experiment("On", Value2, 9), 9);
    EXPECT_EQ(CommonDB::Experiment<std::string>("On", Value3, "default"), "default");
    EXPECT_EQ(CommonDB::Experiment("Absent", Value1, 9), 9);
}

TEST_F(Database, LevelsAndExperience) {
    // The pairs sit on both sides of the borders. Level L ends at 25 * L * (L + 1), which is 50,
    // 150 and 247500 for the levels 1, 2 and 99, and one point more starts the next.
    for (auto [xp, level] :
         {std::pair{0, 0}, {1, 1}, {50, 1}, {51, 2}, {150, 2}, {151, 3}, {247500, 99}, {247501, 100}, {-100, 0}})
        EXPECT_EQ(CommonDB::XPtoLevel(xp), level) << xp;
    EXPECT_EQ(CommonDB::LevelPercent(50), 1);
    // Level 2 runs from 50 to 150, so 100 is halfway.
    EXPECT_EQ(CommonDB::LevelPercent(100), 0.5f);
    // Level 0 has no width, so the division gives NaN, which callers must expect.
    EXPECT_TRUE(std::isnan(CommonDB::LevelPercent(0)));
    // Twenty gold make one point and a started twenty counts in full, so 21 gold give 2.
    for (auto [gold, xp] : {std::pair{0, 0}, {20, 1}, {21, 2}, {2500, 125}})
        EXPECT_EQ(CommonDB::GoldToXP(gold), xp) << gold;
}

TEST_F(Database, LeaguesAndTheirRewards) {
    LoadWith("Leagues", "0, A, 0, 0, 5\n1, B, 1, 100, 6\n2, C, 2, 300, 7");
    for (auto [trophies, league] : {std::pair{-5, 0}, {99, 0}, {100, 1}, {5000, 2}})
        EXPECT_EQ(CommonDB::TrophyToLeague(trophies), league) << trophies;
    // The last league has no successor, so the step before it serves as the measure: (5000 - 100)
    // / (300 - 100) = 24.5. The result is not limited to 1.
    EXPECT_EQ(CommonDB::LeaguePercent(5000), 24.5f);
    // The rewards fit a base of 5 that grows by half of itself each day, with halves rounded to
    // the even number: 7.5 becomes 8 and 12.5 becomes 12.
    for (auto [day, reward] : {std::pair{0, 5}, {1, 8}, {3, 12}})
        EXPECT_EQ(CommonDB::DailyReward(0, day), reward) << day;

    // Every count names a league, also below the first one's minimum.
    LoadWith("Leagues", "0, A, 0, 50, 5\n1, B, 1, 100, 6");
    for (auto [trophies, name] : {std::pair{-5, "A"}, {10, "A"}, {99, "A"}, {100, "B"}, {1'000'000, "B"}}) {
        EXPECT_EQ(CommonDB::TrophyToLeague(trophies), name == std::string("A") ? 0 : 1) << trophies;
        EXPECT_EQ(CommonDB::LeagueOf(trophies).Name, name) << trophies;
    }
}

TEST_F(Database, AWheelServesTheLeaguesUpToItsOwn) {
    // Writes the league number into the reward cell as well, so the reward that comes back tells
    // which row was used.
    const auto row = [](int league) { return Format("{0},-1,{0},0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n", league); };
    LoadWith("Spin Wheel", row(2) + row(5));
    // A wheel serves all leagues up to its number, so league 3 moves on to the wheel of 5. League
    // 6 lies beyond the last wheel and keeps using it.
    for (auto [league, serving] : {std::pair{0, 2}, {2, 2}, {3, 5}, {6, 5}}) {
        int kind = 0, reward = 0;
        CommonDB::WheelInfo(0, CommonDB::Leagues[league].MinTrophy, kind, reward);
        EXPECT_EQ(std::pair(kind, reward), std::pair(-1, serving)) << league;
    }
}

TEST_F(Database, EnergyLocksAndCurves) {
    GameClient& client = *GameManager::Client;
    // One unit takes 900 seconds and the count stops at 8, though 10000 / 900 is 11. A time in the
    // future divides towards zero, so 899 seconds ahead still give 0 and 900 give -1.
    for (auto [ago, units] : {std::pair{1000, 1}, {10000, 8}, {-899, 0}, {-900, -1}}) {
        client.energy_time = GameManager::CurrentTimeRough() - ago;
        EXPECT_EQ(CommonDB::EnergyCurrentAmount(), units) << ago;
    }

    // Reaching the unlock score exactly is enough for weapon 1. Weapon 3 is ready through its own
    // flag, although weapon 2 before it is still locked.
    client.score = CommonDB::Missiles[1].UnlockScore;
    client.missiles_data[3].Unlocked = 1;
    using enum CommonDB::ItemCondition;
    for (auto [weapon, condition] : {std::pair{1, Ready}, {2, Locked}, {3, Ready}})
        EXPECT_EQ(CommonDB::MissileCondition(weapon), condition) << weapon;

    // Evaluates 10 - x^0.5 held between 2 and 9: 0 gives 10 and is cut to 9, 16 gives 6, and 100
    // gives 0 and is raised to 2.
    const CommonDB::DiffData curve("0, text, 2, 9, 10, -1, 0.5");
    EXPECT_THAT((std::array{curve.Evaluate(0), curve.Evaluate(16), curve.Evaluate(100)}), ElementsAre(9, 6, 2));
}

TEST_F(Database, ABotCopiesOnlyAFairAndSoundRecord) {
    GameManager::Client->fighter_id = 2;
    const auto fill = [](const std::string& key, const std::string& value) {
        CommonDB::PlayerRecord record{{"name", "Real"},        {"score", "4000"},       {"fighter_id", "6"},
                                      {"missile_slot_1", "1"}, {"missile_slot_2", "6"}, {"missile_slot_3", "11"}};
        // Replaces one field of an otherwise good record, so each outcome can be traced to that
        // value.
        record[key] = value;
        SharedPlayerData bot;
        CommonDB::FillOnlineBot(4, &record, bot, 0);
        return bot;
    };
    EXPECT_EQ(fill("name", "Real"), SharedPlayerData("", "Real", 2, 6, 1, 6, 11));
    // An impossible weapon costs the slot its value and falls back to 5.
    EXPECT_EQ(fill("missile_slot_2", "99").slot2, 5);
    // With the player at fighter 2, the record's 6 was accepted, but 7 is too strong and 1 too
    // weak. The other three are no valid index. An unfit fighter also costs the record's name, and
    // a made-up one takes its place.
    for (const char* fighter : {"7", "1", "20", "-1", "x"})
        EXPECT_THAT(fill("fighter_id", fighter).name, testing::MatchesRegex("Pilot [0-9]{4}")) << fighter;
}

TEST_F(Database, RandomBotsFollowTheMatchScoreAndStayInTheTables) {
    const auto drawn = [](int score, int SharedPlayerData::*field) {
        std::set<int> seen;
        // The sets are compared in full, so a value outside them fails and so does one that is not
        // drawn. With at most three values expected, 200 draws make a miss very unlikely.
        for (int i = 0; i < 200; ++i) {
            SharedPlayerData bot;
            CommonDB::FillOnlineBot(3, nullptr, bot, score);
            seen.insert(bot.*field);
        }
        return seen;
    };
    EXPECT_THAT(drawn(0, &SharedPlayerData::fighter), ElementsAre(1, 2));
    EXPECT_THAT(drawn(0, &SharedPlayerData::slot2), ElementsAre(5));
    EXPECT_THAT(drawn(60, &SharedPlayerData::slot1), ElementsAre(2));
    EXPECT_THAT(drawn(60, &SharedPlayerData::slot3), ElementsAre(10, 11, 12));
    EXPECT_THAT(drawn(100, &SharedPlayerData::fighter), ElementsAre(17, 18, 19));
    EXPECT_THAT(drawn(100, &SharedPlayerData::league), ElementsAre(8, 9));
}

TEST_F(Database, ThePackagedTablesFitTheScreensAndTheRules) {
    // These two sizes stop the test when wrong, because the loops below compare rows with fixed
    // positions.
    ASSERT_EQ(CommonDB::Fighters.size(), 20u);
    ASSERT_EQ(CommonDB::Missiles.size(), 17u);
    EXPECT_EQ(CommonDB::Missions.size(), 16u);
    EXPECT_EQ(CommonDB::Operations.size(), 5u);
    EXPECT_EQ(CommonDB::Diffs.size(), 9u);
    EXPECT_EQ(CommonDB::Leagues.at(0).MinTrophy, 0);
    // Finding a league by its trophies depends on rising minimums that begin at 0.
    EXPECT_TRUE(std::ranges::is_sorted(CommonDB::Leagues, {}, &CommonDB::LeagueData::MinTrophy));
    EXPECT_TRUE(std::ranges::is_sorted(CommonDB::Fighters, {}, &CommonDB::FighterData::UpgradeCost));
    for (int row = 0; const auto& fighter : CommonDB::Fighters) {
        // A fighter's row and its ID must agree, and one past the last row gives -1.
        EXPECT_EQ(CommonDB::FighterNo2ID(row), row);
        EXPECT_TRUE(fighter.Speed <= 210 && fighter.Health <= 6000 && fighter.Radar <= 3) << fighter.Name;
        ++row;
    }
    EXPECT_EQ(CommonDB::FighterNo2ID(20), -1);
    for (int row = 0; const auto& weapon : CommonDB::Missiles) {
        // Picture numbers start at 1 while rows start at 0, so the counter is raised before the
        // comparison.
        EXPECT_EQ(weapon.SprNo, ++row);
        EXPECT_TRUE(weapon.AmmoCost > 0 && weapon.ReloadDur > 0) << weapon.Name << ": both are divisors";
    }
    // Only mission 6 spawns ships, so no other may lie at sea.
    for (const auto& mission : CommonDB::Missions) EXPECT_EQ(mission.SceneNo == 6, mission.UID == 6);
    // The icons of gold, flares and support are fixed on the wheel.
    const auto icon = [](int kind) { return kind >= 0 && kind < GameManager::AntiMissileID ? 0 : kind; };
    for (const auto& wheel : CommonDB::SpinWheels)
        EXPECT_TRUE(std::ranges::equal(wheel.WheelKind, CommonDB::SpinWheels[0].WheelKind, {}, icon, icon));
}
