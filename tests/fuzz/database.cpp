// The common database, which the server may replace with any text. A text that does not load leaves the game on the
// packaged one; one that loads must leave every formula over it usable.
#include "FuzzGame.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/SharedPlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame game;
    static const std::string packaged = CommonDB::PackagedText();
    try {
        CommonDB::LoadInfo(Bytes(data, size));
    } catch (const std::exception&) {
        CommonDB::LoadInfo(packaged);
    }
    for (const int amount : {0, 1, 250, 100'000, 2'000'000'000}) {
        CommonDB::XPtoLevel(amount);
        CommonDB::LevelToXP(CommonDB::XPtoLevel(amount));
        CommonDB::GoldToXP(amount);
        CommonDB::TrophyToLeague(amount);
        CommonDB::LeaguePercent(amount);
        CommonDB::EnergyCapacity(amount);
        int kind = 0, reward = 0;
        for (int sector = 0; sector < CommonDB::SpinWheelData::Sectors; ++sector)
            CommonDB::WheelInfo(sector, amount, kind, reward);
    }
    for (int league = 0; league < static_cast<int>(CommonDB::Leagues.size()); ++league)
        for (int day = 0; day < 7; ++day) CommonDB::DailyReward(league, day);
    CommonDB::EnergyCurrentAmount();
    CommonDB::FullEnergyTime();
    // Weapons are known by their row.
    for (int missile = 0; missile < static_cast<int>(CommonDB::Missiles.size()); ++missile)
        CommonDB::MissileCondition(missile);
    for (int no = -1; no <= static_cast<int>(CommonDB::Fighters.size()); ++no) CommonDB::FighterNo2ID(no);
    for (const auto& operation : CommonDB::Operations) {
        SharedPlayerData bot;
        CommonDB::FillOnlineBot(operation.UID, nullptr, bot, GameManager::Client->mm_score);
    }
    CommonDB::LoadInfo(packaged);
    return 0;
}
