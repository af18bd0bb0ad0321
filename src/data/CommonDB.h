#pragma once

#include <array>
#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/ADSystem.h"

struct SharedPlayerData;

/// Every tunable parameter of the game, read once from one sectioned text, and the formulas over them.
/// Tables are indexed by row. A record made from a row throws when a cell is missing or does not convert.
class CommonDB {
public:
    struct SectionData {
        std::string Data;
        std::vector<std::string> Rows;  ///< without the title row
    };

    /// A remote switch.
    struct ExperimentData {
        enum class VALUES { Enabled = 0, Value1 = 1, Value2 = 2, Value3 = 3 };

        explicit ExperimentData(std::string_view row);
        std::string Name, Enabled, Value1, Value2, Value3;
    };

    /// An ad network's application key and zone ids.
    struct ADSystemData {
        explicit ADSystemData(std::string_view row);
        ADSystem AdSystem;
        std::string Key, RewardVideo, Skippable, Banner, BannerFull;
    };

    struct OurGameData {
        explicit OurGameData(std::string_view row);
        std::string Name, Bundle, ImagePath;
        int Prize;
    };

    struct SpinWheelData {
        static constexpr int Sectors = 10;
        static constexpr int GoldKind = -1;  ///< every other kind is a weapon

        explicit SpinWheelData(std::string_view row);
        int MinLeague;  ///< the highest league that the row serves
        std::array<int, Sectors> WheelKind, WheelReward;
    };

    /// A difficulty curve.
    struct DiffData {
        explicit DiffData(std::string_view row);
        float Evaluate(float x) const;

        std::string Description;
        float ClampMin, ClampMax, A, B, P;
    };

    struct LeagueData {
        explicit LeagueData(std::string_view row);
        std::string Name;
        int Category;  ///< the icon's number
        int MinTrophy, PrizeMoney;
    };

    struct OperationData {
        explicit OperationData(std::string_view row);
        int UID;
        std::string Name, Description;
        int MinFighterNo;
        bool isOnline;
    };

    struct MissionData {
        explicit MissionData(std::string_view row);
        int UID;
        std::string Name;
        int Score;  ///< trophies needed
        int Cost;   ///< gold for an early unlock
        int Prize;  ///< sets the gold multiplier
        std::string Description;
        int SceneNo;
        float Stars;  ///< the prize bar, 0 to 1
        int MinFighter, MinTurret, MinMissile, MinMissile4;
    };

    struct FighterData {
        explicit FighterData(std::string_view row);
        int UID;
        std::string Name;
        float Speed, Radar, Health;
        int UpgradeCost;
        int No;  ///< place in the buying order
    };

    /// Any weapon: gun, missile, special missile, flares or the support fighter.
    struct MissileData {
        explicit MissileData(std::string_view row);
        int UID;
        std::string Name;
        int SprNo, UnlockScore, UnlockPrice;
        int MinAmmo, AmmoCost;  ///< rounds and gold per pack
        float Damage, Speed, ReloadDur, Tracking;
        float ScoreMltplyr;  ///< its share in the ammunition reward
    };

    struct GroundUnitData {
        explicit GroundUnitData(std::string_view row);
        int UID;
        std::string Name;
        int SprNo, Skin;
    };

    enum class ItemCondition { Ready = 0, Locked = 1 };

    static inline std::string GameName, BundleID;
    static inline int MinVersion = 0, RecomandedVersion = 0, ReleaseVersion = 0;

    static inline std::string TelegramChannelID, TelegramSupportID, InstagramID, OneSignalId;
    static inline std::string GiftCode;  ///< "none" while no campaign runs
    static inline std::string GiftChannel;
    static inline int GiftGold = 0, MaxInviteCount = 0, InviteRedeemGold = 0;
    static inline int DailyRewardInterval = 0;  ///< seconds
    static inline float RespawnDelay = 5;
    static inline int RespawnCost = 200;
    static inline int AvatarCount = 9;
    static inline int EnergyRecharge = 900;  ///< seconds per unit
    static inline int FillEnergyCost = 500;
    static constexpr std::chrono::sys_seconds BeginingOfTime{};

    static inline std::vector<ADSystem> ADSystems;  ///< in the order in which they are tried
    static inline bool ExclusiveAd = false;
    static inline int SpinWheelInterval = 0;  ///< seconds

    static inline float GoldPerScore = 1, GoldToMissilePerScore = 1, ScorePerDamage = 1, ScorePerKill = 1;
    static inline float DifficultyMltplyr = 1, DifficultyPower = 1;
    static inline float DifficultyHealthMltplyr = 1, DifficultyMissileMltplyr = 1;
    static inline float OnlineScoreMltplyr = 1;
    static inline int MMScoreDown = 0, MMScoreUp = 0;

    static inline std::string DefaultUserRow;
    static inline std::vector<ExperimentData> Experiments;
    static inline std::vector<ADSystemData> AdSystemKeys;
    static inline std::vector<OurGameData> OurGames;
    static inline std::vector<SpinWheelData> SpinWheels;
    static inline std::vector<DiffData> Diffs;
    static inline std::vector<std::string> TipOfTheDays;
    static inline std::vector<LeagueData> Leagues;
    static inline std::vector<OperationData> Operations;
    static inline std::vector<MissionData> Missions;
    static inline std::vector<FighterData> Fighters;
    static inline std::vector<MissileData> Missiles;
    static inline std::vector<GroundUnitData> GroundUnits;

    /// The database text that ships with the game.
    static std::string PackagedText();
    /// The enciphered local copy of the text.
    static std::string LocalPath();
    /// The local dictionary file; "{0}" stands for the language's name.
    static std::string LocalDicPath();

    /// Reads every section, or throws at the first that is missing or malformed. Names are translated on the way.
    static bool LoadInfo(std::string_view text);
    static SectionData DBFindSection(std::string_view text, std::string_view name);

    /// For an int, a float, a bool or a std::string.
    template <class T>
    static T Experiment(std::string_view experimentName, ExperimentData::VALUES column, T defaultValue);
    static bool ExperimentEnabled(std::string_view experimentName);

    static int XPtoLevel(int xp);
    static int LevelToXP(int level);
    /// Not a number at 0 experience.
    static float LevelPercent(int xp);
    static int GoldToXP(int gold);
    /// Always the index of a league: a count below the first league's minimum counts as the first league.
    static int TrophyToLeague(int trophies);
    static const LeagueData& LeagueOf(int trophies);
    /// Above 1 in the last league.
    static float LeaguePercent(int trophies);
    static int DailyReward(int league, int rewardDay);
    static int EnergyCapacity(int xp);
    static int EnergyCurrentAmount();
    /// The `energy_time` of a store that becomes full at this moment.
    static int FullEnergyTime();
    static void WheelInfo(int sector, int trophies, int& kind, int& reward);
    static ItemCondition MissileCondition(int missileID);
    /// -1 when no fighter has that place in the buying order.
    static int FighterNo2ID(int fighterNo);
    static std::string RandomClientName();

    using PlayerRecord = std::map<std::string, std::string>;
    /// Makes `bot` a copy of a real player when `record` (may be null) is a fair opponent, else draws one at random.
    static void FillOnlineBot(int operation, const PlayerRecord* record, SharedPlayerData& bot, int mmScore);

private:
    static void LoadGameInfo(std::string_view row);
    static void LoadGameConstants(std::string_view row);
    static void LoadPushNotif(std::string_view row);
    static void LoadADConfig(std::string_view row);
    static void LoadMissionParams(std::string_view row);
};
