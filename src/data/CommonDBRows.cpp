/*
 * Converts single rows of the database text into settings and records. A RowReader hands out the
 * cells from left to right, so the order of the calls is the order of the columns, and neither can
 * change without the other. The Load methods write to the static settings of CommonDB as they
 * read, while the constructors fill one record each, for the tables that LoadInfo builds.
 */
#include <stdexcept>

#include "data/CommonDB.h"
#include "data/RowReader.h"

void CommonDB::LoadGameInfo(std::string_view row) {
    RowReader cells(row);
    GameName = cells.Translated();
    BundleID = cells.Text();
    // In such loops the order of the list is the order of the columns, so sorting the names would
    // swap the values.
    for (int* version : {&MinVersion, &RecomandedVersion, &ReleaseVersion}) *version = cells.Int();
    cells.Finish("LoadGameInfo");
}

void CommonDB::LoadGameConstants(std::string_view row) {
    RowReader cells(row);
    for (auto* text : {&TelegramChannelID, &TelegramSupportID, &InstagramID, &GiftCode}) *text = cells.Text();
    // The gift's gold stands between its code and its channel, which is why the channel is not in
    // the list of texts above.
    GiftGold = cells.Int();
    GiftChannel = cells.Text();
    for (int* number : {&MaxInviteCount, &InviteRedeemGold, &DailyRewardInterval}) *number = cells.Int();
    RespawnDelay = cells.Real();
    RespawnCost = cells.Int();
    AvatarCount = cells.Int();
    cells.Finish("LoadGameConstants");
}

void CommonDB::LoadPushNotif(std::string_view row) {
    RowReader cells(row);
    OneSignalId = cells.Text();
    cells.Finish("LoadPushNotif");
}

void CommonDB::LoadADConfig(std::string_view row) {
    RowReader cells(row);
    // The row's width varies: this count tells how many network names follow. In "2,A,B,true,600"
    // the names are A and B, then come ExclusiveAd and SpinWheelInterval. A count of 1 would make
    // B the cell for ExclusiveAd.
    const int count = cells.Int();
    // The loop below would merely skip a negative count and read the names as settings.
    if (count < 0) throw std::invalid_argument("The number of ad networks is negative");
    // Without this, a second load would append its networks to those of the first.
    ADSystems.clear();
    for (int i = 0; i < count; ++i) ADSystems.push_back(ADSystemNamed(cells.Text()));
    ExclusiveAd = cells.Bool();
    SpinWheelInterval = cells.Int();
    // The label is not the method's name: a search for LoadVideoAD leads here.
    cells.Finish("LoadVideoAD");
}

void CommonDB::LoadMissionParams(std::string_view row) {
    RowReader cells(row);
    for (float* factor : {&GoldPerScore, &GoldToMissilePerScore, &ScorePerDamage, &ScorePerKill, &DifficultyMltplyr,
                          &DifficultyPower, &DifficultyHealthMltplyr, &DifficultyMissileMltplyr, &OnlineScoreMltplyr})
        *factor = cells.Real();
    MMScoreDown = cells.Int();
    MMScoreUp = cells.Int();
    cells.Finish("LoadMissionParams");
}

CommonDB::ExperimentData::ExperimentData(std::string_view row) {
    RowReader cells(row);
    // The values stay text, because their type is chosen by the caller of CommonDB::Experiment. An
    // unreadable value therefore does not stop the loading but yields the caller's default later.
    for (auto* text : {&Name, &Enabled, &Value1, &Value2, &Value3}) *text = cells.Text();
    cells.Finish("ExperimentData");
}

CommonDB::ADSystemData::ADSystemData(std::string_view row) {
    RowReader cells(row);
    AdSystem = ADSystemNamed(cells.Untrimmed());
    for (auto* text : {&Key, &RewardVideo, &Skippable, &Banner, &BannerFull}) *text = cells.Text();
    cells.Finish("ADSystemData");
}

CommonDB::OurGameData::OurGameData(std::string_view row) {
    RowReader cells(row);
    Name = cells.Translated();
    Bundle = cells.Text();
    ImagePath = cells.Text();
    Prize = cells.Int();
    cells.Finish("OurGameData");
}

CommonDB::SpinWheelData::SpinWheelData(std::string_view row) {
    RowReader cells(row);
    MinLeague = cells.Int();
    // Kind and reward alternate after the league, which makes 1 + 2 * 10 = 21 cells. Counted from
    // 0, sector 3 has cells 7 and 8.
    for (int sector = 0; sector < Sectors; ++sector) {
        WheelKind[sector] = cells.Int();
        WheelReward[sector] = cells.Int();
    }
    cells.Finish("SpinWheelData");
}

CommonDB::DiffData::DiffData(std::string_view row) {
    RowReader cells(row);
    // The first cell is passed over and kept nowhere, but it must be there, or the later columns
    // shift by one.
    cells.Skip();
    Description = cells.Text();
    for (float* real : {&ClampMin, &ClampMax, &A, &B, &P}) *real = cells.Real();
    cells.Finish("DiffData");
}

CommonDB::LeagueData::LeagueData(std::string_view row) {
    RowReader cells(row);
    // A league is known by its row in the table, which is what TrophyToLeague returns, and not by
    // this cell.
    cells.Skip();
    Name = cells.Translated();
    for (int* number : {&Category, &MinTrophy, &PrizeMoney}) *number = cells.Int();
    cells.Finish("LeagueData");
}

CommonDB::OperationData::OperationData(std::string_view row) {
    RowReader cells(row);
    UID = cells.Int();
    Name = cells.Translated();
    Description = cells.Translated();
    MinFighterNo = cells.Int();
    isOnline = cells.Bool();
    cells.Finish("OperationData");
}

CommonDB::MissionData::MissionData(std::string_view row) {
    RowReader cells(row);
    UID = cells.Int();
    Name = cells.Translated();
    for (int* number : {&Score, &Cost, &Prize}) *number = cells.Int();
    // Read with Text, where an operation's description is read with Translated.
    Description = cells.Text();
    SceneNo = cells.Int();
    Stars = cells.Real();
    for (int* number : {&MinFighter, &MinTurret, &MinMissile, &MinMissile4}) *number = cells.Int();
    cells.Finish("MissionData");
}

CommonDB::FighterData::FighterData(std::string_view row) {
    RowReader cells(row);
    UID = cells.Int();
    Name = cells.Translated();
    for (float* real : {&Speed, &Radar, &Health}) *real = cells.Real();
    UpgradeCost = cells.Int();
    // The place in the buying order is separate from UID; CommonDB::FighterNo2ID leads from the
    // one to the other.
    No = cells.Int();
}

CommonDB::MissileData::MissileData(std::string_view row) {
    RowReader cells(row);
    UID = cells.Int();
    Name = cells.Translated();
    // Five whole numbers come before five reals. A new column inside either group goes at the same
    // place in its list.
    for (int* number : {&SprNo, &UnlockScore, &UnlockPrice, &MinAmmo, &AmmoCost}) *number = cells.Int();
    for (float* real : {&Damage, &Speed, &ReloadDur, &Tracking, &ScoreMltplyr}) *real = cells.Real();
    cells.Finish("MissileData");
}

CommonDB::GroundUnitData::GroundUnitData(std::string_view row) {
    RowReader cells(row);
    UID = cells.Int();
    Name = cells.Translated();
    SprNo = cells.Int();
    Skin = cells.Int();
    cells.Finish("GroundUnitData");
}
