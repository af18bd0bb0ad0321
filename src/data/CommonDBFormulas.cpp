/*
 * Computes what the game derives from its tables: levels, leagues, rewards, energy, wheel sectors
 * and unlocked weapons. The functions store nothing; they read the tables, and those for energy
 * and weapons also the current client, so both must be loaded first. Trophy counts become table
 * rows through TrophyToLeague.
 */
#include <algorithm>
#include <cmath>

#include "data/Amounts.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

// Stored profiles keep the results of these formulas, so each keeps its precision and its order of operations.

namespace {

constexpr float XPPerLevelStep = 25;
constexpr float XPPerGold = 0.05f;
constexpr float DailyRewardGrowth = 0.5f;
constexpr int EnergyUnits = 8;

// Subtracts in 64 bits, so that two distant ints cannot overflow, and rounds to float once.
float Difference(int from, int less) { return static_cast<float>(int64_t{from} - less); }

}  // namespace

int CommonDB::XPtoLevel(int xp) {
    // The inverse of LevelToXP. 0.02f lies just below 0.02, so a level shows one point after its start.
    const float square = static_cast<float>(xp) * 100 + 625;
    // Level 2 starts at 50 points: the root of 5625 is 75, and the sum falls just short of 2, so
    // it truncates to 1. With 51 points it is about 2.01.
    return TruncToInt(std::sqrt(double{square}) * double{0.02f} + 0.5);
}

int CommonDB::LevelToXP(int level) {
    return TruncToInt(static_cast<float>(level) * XPPerLevelStep * Difference(level, 1));
}

float CommonDB::LevelPercent(int xp) {
    const int level = XPtoLevel(xp), start = LevelToXP(level);
    // 100 points are level 2, which runs from 50 to 150, so the result is 0.5.
    return Difference(xp, start) / Difference(LevelToXP(level + 1), start);
}

int CommonDB::GoldToXP(int gold) { return CeilToInt(static_cast<float>(gold) * XPPerGold); }

int CommonDB::TrophyToLeague(int trophies) {
    if (trophies < 0) return 0;
    const auto above =
        std::ranges::find_if(Leagues, [&](const LeagueData& league) { return trophies < league.MinTrophy; });
    // The league before the first one that is out of reach: with minimums 0, 100 and 300, 150
    // trophies give index 1. This needs the minimums in ascending order.
    return std::max(0, static_cast<int>(above - Leagues.begin()) - 1);
}

const CommonDB::LeagueData& CommonDB::LeagueOf(int trophies) { return Leagues.at(TrophyToLeague(trophies)); }

float CommonDB::LeaguePercent(int trophies) {
    // The last league has no next one and is measured over the span before it: with minimums 0,
    // 100 and 300, 500 trophies give 400 / 200 = 2. A table of one league makes the index -1, and
    // at() throws.
    const int league = std::min(TrophyToLeague(trophies), static_cast<int>(Leagues.size()) - 2);
    const int start = Leagues.at(league).MinTrophy;
    return Difference(trophies, start) / Difference(Leagues.at(league + 1).MinTrophy, start);
}

int CommonDB::DailyReward(int league, int rewardDay) {
    // Day 0 pays the league's prize money once, day 3 pays it 2.5 times.
    const float factor = static_cast<float>(rewardDay) * DailyRewardGrowth + 1;
    return RoundToInt(factor * static_cast<float>(Leagues.at(league).PrizeMoney));
}

int CommonDB::EnergyCapacity(int) { return EnergyUnits; }

int CommonDB::EnergyCurrentAmount() {
    // Energy is kept as a time, not as a count: at 900 seconds a unit, 2000 seconds after
    // energy_time give 2 units.
    const float charged = Difference(GameManager::CurrentTimeRough(), GameManager::Client->energy_time);
    return TruncToInt(std::min(charged / static_cast<float>(EnergyRecharge), float{EnergyUnits}));
}

int CommonDB::FullEnergyTime() {
    return Saturated(GameManager::CurrentTimeRough() - int64_t{EnergyUnits} * EnergyRecharge);
}

void CommonDB::WheelInfo(int sector, int trophies, int& kind, int& reward) {
    const int league = TrophyToLeague(trophies);
    // Takes the first row that reaches the league, so rows must ascend. With rows for 2 and 5,
    // league 3 uses the second, and league 6 falls back to the last.
    const auto serving =
        std::ranges::find_if(SpinWheels, [&](const SpinWheelData& row) { return row.MinLeague >= league; });
    const SpinWheelData& wheel = serving != SpinWheels.end() ? *serving : SpinWheels.at(SpinWheels.size() - 1);
    kind = wheel.WheelKind.at(sector);
    reward = wheel.WheelReward.at(sector);
}

CommonDB::ItemCondition CommonDB::MissileCondition(int missileID) {
    const GameClient& client = *GameManager::Client;
    const bool earned = client.score >= Missiles.at(missileID).UnlockScore;
    return earned || client.missiles_data.at(missileID).Unlocked != 0 ? ItemCondition::Ready : ItemCondition::Locked;
}

int CommonDB::FighterNo2ID(int fighterNo) {
    const auto found = std::ranges::find(Fighters, fighterNo, &FighterData::No);
    return found == Fighters.end() ? -1 : found->UID;
}

std::string CommonDB::RandomClientName() {
    return Format("{0} {1}", GameDic::db(Split(DefaultUserRow, ',').front()), Random::Int(1000, 9999));
}

// With A 1, B 2, P 2 and limits 0 and 10, x = 2 gives 9, while x = 3 gives 19 and is cut to 10.
float CommonDB::DiffData::Evaluate(float x) const { return Clamp(A + B * std::pow(x, P), ClampMin, ClampMax); }
