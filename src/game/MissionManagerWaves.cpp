/*
 * Runs the endless mission as a chain of timed waves. ContinueEndlessMission counts the wave up
 * and books two delayed calls: the banner halfway through the wait, and the enemies at its end.
 * Both read WaveNo when they fire, and do nothing once the game has left the phase Strike. The
 * wave number alone sets how many enemies come and which models they fly, while their weapons and
 * the ground units' health also follow the difficulty settings.
 */
#include "combat/Player.h"
#include "combat/UnitProps.h"
#include "data/CommonDB.h"
#include "data/GameDic.h"
#include "game/MissionManager.h"
#include "game/level/LevelManager.h"
#include "game/sound/RadioManager.h"
#include "platform/core/Text.h"
#include "ui/hud/WidgetStrike.h"

namespace {

/// The i-th fighter of a wave is one model better for each time that this many waves have passed.
constexpr int WavesPerModel[] = {5, 8, 16, 20, 24, 28, 32, 36};
constexpr int MostFighters = std::size(WavesPerModel), WavesPerFighter = 4;
constexpr int MostGroundUnits = 3, WavesPerGroundUnit = 10;
constexpr int BestWeaponStep = 4;
constexpr float GroundUnitHealth = 20;
constexpr int OpenSeaMission = 6, LandUnit = 0, SeaUnit = 3;

constexpr float AirDistancePerRadar = 120, GroundDistancePerRadar = 150;
constexpr float Scatter = 100, HeightScatter = 15, SpawnClearance = 20;

// Needs a living Player::Me. The distance follows the radar of the chosen fighter: with a radar of
// 1 and 120 per radar, the point lies 96 to 144 ahead.
Vec3 AheadOfPlayer(float distancePerRadar) {
    const Player& player = *Player::Me;
    const float distance =
        Random::Real(0.8f, 1.2f) * CommonDB::Fighters.at(Player::FighterUID).Radar * distancePerRadar;
    return player.Position() + player.GetTransform().Forward() * distance;
}

}  // namespace

void MissionManager::ContinueEndlessMission(bool firstWave) {
    // Stays set through the whole wait and is cleared only when the enemies spawn.
    NextWaveRequested = true;
    ++WaveNo;
    const float delay = firstWave ? FirstWaveDelay : WaveDelay;
    CallLater(delay / 2, [this] { ShowNextWaveEffect(); });
    CallLater(delay, [this] { SpawnEndlessEnemies(); });
}

void MissionManager::ShowNextWaveEffect() {
    // The HUD would keep the banner for the next mission.
    if (GameManager::GameMode != GameMODE::Strike) return;
    WidgetStrike::ShowNextWaveEffect(GUINextWaveEffect::NextWaveID::Endless,
                                     Format(GameDic::tr(Dic::endless_wave), WaveNo));
}

void MissionManager::SpawnEndlessEnemies() {
    if (GameManager::GameMode != GameMODE::Strike) return;
    NextWaveRequested = false;
    RadioManager::AddRadioSound(RADIO_COMMAND::CommanderStartWave);
    RadioManager::AddRadioSound(RADIO_COMMAND::PlayerStartWave);

    const float difficulty =
        CommonDB::DifficultyMltplyr * std::pow(static_cast<float>(WaveNo), CommonDB::DifficultyPower);
    // The product is floored and held to 1 to 5, then shifted to a step from 0 to 4: 3.7 gives
    // step 2, and anything under 2 gives step 0.
    const int weaponStep =
        Clamp(FloorToInt(difficulty * CommonDB::DifficultyMissileMltplyr), 1, BestWeaponStep + 1) - 1;

    // Rounding up gives wave 1 a fighter already. Wave 5 brings two, and from wave 29 on it stays
    // at eight, one for each entry of WavesPerModel.
    const int fighters = std::min(CeilToInt(static_cast<double>(WaveNo) / WavesPerFighter), MostFighters);
    for (int i = 0; i < fighters; ++i) {
        // In wave 16 the four fighters get 16/5, 16/8, 16/16 and 16/20, which is models 3, 2, 1
        // and 0 before the cap at the last skin.
        const int model = Clamp(WaveNo / WavesPerModel[i], 0, AISkinCount - 1);
        auto pilot = NewAIPilot(CommonDB::Fighters.at(model).Name, "AIA{0}", EnemyTeam);
        SpawnAIAirForce(std::move(pilot), EndlessAirSpawnPoint(), UnitProps::OfEndlessFighter(model, weaponStep));
    }

    const int unit = MissionNo == OpenSeaMission ? SeaUnit : LandUnit;
    const float health = difficulty * CommonDB::DifficultyHealthMltplyr * GroundUnitHealth;
    // Whole division keeps ground units away before wave 10. Wave 20 brings two, and from wave 30
    // on there are three.
    for (int i = 0; i < std::min(WaveNo / WavesPerGroundUnit, MostGroundUnits); ++i) {
        auto pilot = NewAIPilot(CommonDB::GroundUnits.at(unit).Name, "AIG{0}", EnemyTeam);
        SpawnAIGroundForce(std::move(pilot), EndlessGroundSpawnPoint(),
                           UnitProps::OfEndlessGroundUnit(unit, health, weaponStep));
    }
}

// Both take the ground's height where the unit ends up: a point pulled back into the area may lie under a hill.

Vec3 MissionManager::EndlessAirSpawnPoint() {
    const LevelManager& level = *LevelManager::Me;
    Vec3 point = AheadOfPlayer(AirDistancePerRadar);
    point.y = Player::Me->Position().y + Random::Real(-1, 1) * HeightScatter;
    point = level.ClampToArea(point + Random::InCube() * Scatter);
    // Comes after the pull into the area, since the ground height must belong to the final x and
    // z.
    point.y = Clamp(point.y, level.TerrainY(point) + SpawnClearance, level.MaxAltitude);
    return point;
}

Vec3 MissionManager::EndlessGroundSpawnPoint() {
    const LevelManager& level = *LevelManager::Me;
    Vec3 point = AheadOfPlayer(GroundDistancePerRadar);
    point = level.ClampToArea(point + Random::InCube() * Scatter);
    return level.OnDryGround(point);
}
