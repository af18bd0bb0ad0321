// A word that writes down how an endless flight goes, for judging the balance: when the first lock, hit and kill came,
// when each wave began, how much health was left then, and where the damage came from.

#include <iostream>

#include "drive/Driver.h"
#include "drive/Verbs.h"
#include "game/MissionManager.h"
#include "game/level/LevelManager.h"
#include "platform/core/Text.h"
#include "support/Mission.h"

namespace {

/// A drop of health above this in one frame is a missile's; below, gun rounds'.
constexpr float MissileHitAbove = 100;

struct Log {
    float Start = -1, Health = 0;
    int Wave = 0, Kills = 0;
    bool Locked = false, Hit = false, Half = false, Down = false;
    float GunDamage = 0, MissileDamage = 0;
    bool EveryHit = false;
    int LastWave = 0;  ///< when this wave comes, the flight ends as if shot down; 0 flies on
};

void Write(const Log& log, const std::string& event) {
    std::cout << Format("flightlog: {0} {1} wave {2} kills {3} health {4} gun {5} missiles {6}",
                        Format("{0:F1}", Time::Now() - log.Start), event, MissionManager::WaveNo,
                        MissionManager::EnemyKilled, Player::Me->Hitpoint, log.GunDamage, log.MissileDamage)
              << std::endl;
}

void Watch(Log& log) {
    if (log.Down || !Player::Me) return;
    const Player& player = *Player::Me;
    if (log.Start < 0) {
        if (GameManager::GameMode != GameMODE::Strike) return;
        log.Start = Time::Now();
        log.Health = player.Hitpoint;
        log.Wave = MissionManager::WaveNo;
        Write(log, "start");
    }
    const float lost = log.Health - player.Hitpoint;
    if (lost > 0) (lost > MissileHitAbove ? log.MissileDamage : log.GunDamage) += lost;
    log.Health = player.Hitpoint;
    if (!log.Locked && IsAlive(player.LockedEnemy) && player.LockPercent >= 1) Write(log, "lock"), log.Locked = true;
    if (lost > 0 && log.EveryHit) Write(log, Format("lost {0}", lost));
    if (!log.Hit && lost > 0) Write(log, "hit"), log.Hit = true;
    if (!log.Half && player.Hitpoint < 0.5f * player.MyProps.MaxHitpoint) Write(log, "half"), log.Half = true;
    if (MissionManager::EnemyKilled > log.Kills) log.Kills = MissionManager::EnemyKilled, Write(log, "kill");
    if (MissionManager::WaveNo > log.Wave) log.Wave = MissionManager::WaveNo, Write(log, "wave");
    if (player.IsDead) {
        const bool aground = player.Position().y <= LevelManager::Me->TerrainY(player.Position());
        Write(log, aground ? "crash" : "down");
        log.Down = true;
    } else if (log.LastWave > 0 && log.Wave >= log.LastWave) {
        Write(log, "bail");
        log.Down = true;
        Player::Me->ApplyDamage(nullptr, nullptr, 2 * player.MyProps.MaxHitpoint, -1);
    }
}

const Verb flightLogVerb(
    "flightlog [hits] [WAVE]: from the start of play, prints the first lock, hit and half health, each kill and wave, "
    "and the fall or the crash, as they come; with hits every hit too; at that wave, if given, the pilot is shot down",
    [](const Args& args) {
        auto log = std::make_shared<Log>();
        for (size_t word = 0; word < args.size(); ++word)
            args.Text(word) == "hits" ? void(log->EveryHit = true) : void(log->LastWave = args.Int(word));
        Driver::EveryFrame("flightlog", [log] { Watch(*log); });
    });

}  // namespace
