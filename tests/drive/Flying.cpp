// The words with which a script flies a mission and watches it.

#include "combat/AbstractMissile.h"
#include "drive/Autopilot.h"
#include "drive/Driver.h"
#include "drive/Verbs.h"
#include "game/LastKillManager.h"
#include "game/level/LevelManager.h"
#include "platform/core/Text.h"
#include "platform/render/Camera.h"
#include "support/Mission.h"

namespace {

// Unlike map::at, the error tells which word was wrong. The result points into the map, so a
// caller that passes a temporary map must use or copy it within the same statement.
template <class T>
const T& Choose(const std::map<std::string, T>& choices, const std::string& name) {
    const auto found = choices.find(name);
    if (found == choices.end()) throw std::runtime_error("no such choice: " + name);
    return found->second;
}

const Verb fightVerb("fight OPERATION NUMBER [FIGHTER] [WAVE]: goes straight into the fight, online with seven bots",
                     [](const Args& args) {
                         Driver::Launch();
                         // Scripts count waves from 1 and the plan from 0, so WAVE 3 is stored as
                         // 2, and leaving it out gives 0. The fighter is 0 when left out.
                         MissionPlan plan{.Operation = args.Int(0),
                                          .MissionNo = args.Int(1),
                                          .Fighter = TruncToInt(args.Number(2, 0)),
                                          .Wave = TruncToInt(args.Number(3, 1)) - 1,
                                          .RealLevel = true};
                         const bool alone = plan.Operation == MissionManager::FreeForAllOperation;
                         // In a free-for-all each bot gets its own number as the second argument.
                         // Otherwise whole division groups them by fours: bots 1 to 3 get 0, and
                         // bots 4 to 7 get 4.
                         for (int bot = 1; bot < MissionManager::TeamCount; ++bot)
                             plan.Others.push_back(Bot(bot, alone ? bot : bot / 4 * 4));
                         StartMission(plan);
                     });

const Verb autopilotVerb(
    "autopilot on|gun|missiles|chase|clumsy|wander|off: flies and fights by stick and buttons; "
    "clumsy flies as a newcomer on the keys would, wander only holds the gun",
    [](const Args& args) {
        using enum Autopilot::Weapons;
        // The work is removed first, so that no later frame steers again after Release. Removing
        // it alone would only stop new input, not let go of what is already held.
        if (args.Text(0) == "off") {
            Driver::EveryFrame("autopilot", {});
            return Autopilot::Release();
        }
        // The modes all register under the one name, so choosing another replaces the one before
        // and two never steer together.
        if (args.Text(0) == "clumsy") return Driver::EveryFrame("autopilot", Autopilot::FlyClumsily);
        if (args.Text(0) == "wander") return Driver::EveryFrame("autopilot", Autopilot::Wander);
        // The type is spelled out because it cannot be deduced from a braced list. The map is a
        // temporary, but the chosen value is copied before it goes.
        const auto weapons = Choose<Autopilot::Weapons>(
            {{"on", All}, {"gun", Gun}, {"missiles", Missiles}, {"chase", None}}, args.Text(0));
        Driver::EveryFrame("autopilot", [weapons] { Autopilot::Fly(weapons); });
    });

float PlayersMissiles() {
    // Missiles of enemies and bots carry the tag too, so the sender decides which are counted.
    return static_cast<float>(std::ranges::count_if(World::FindWithTag(AbstractMissile::Tag), [](const Object* object) {
        return object->Get<AbstractMissile>()->SenderInstrument == Player::Me;
    }));
}

const Probe flightProbe(
    "flight "
    "wave|enemies|kills|score|health|speed|height|heading|pitch|lock|chase|range|missiles|incoming|view|fighter|time: "
    "numbers; heading and pitch in degrees, the pitch above the horizon",
    [](const Args& args) {
        // The readings below refer to this player, so the probe is for use in a flight.
        const Player& player = *Player::Me;
        using Reading = std::function<double()>;
        // The table holds functions, so only the chosen reading is worked out, and asking for the
        // wave does not touch the terrain. Pitch turns the angle's sign round: an x of 350 is -10
        // from level and reads as 10 above the horizon. Without a locked enemy, range gives a
        // million, so a script waiting for a short range does not take "no target" for a near one;
        // lock gives 0 when the target is gone or dead.
        const std::map<std::string, Reading> readings{
            {"wave", [] { return MissionManager::WaveNo; }},
            {"enemies", MissionManager::RemainingEnemies},
            {"kills", [] { return MissionManager::EnemyKilled; }},
            {"score", [] { return MissionManager::MissionScore; }},
            {"health", [&] { return player.Hitpoint; }},
            {"speed", [&] { return player.Speed; }},
            {"height", [&] { return player.Position().y - LevelManager::Me->TerrainY(player.Position()); }},
            {"heading", [&] { return player.GetTransform().Euler().y; }},
            {"pitch", [&] { return -DeltaAngle(0, player.GetTransform().Euler().x); }},
            {"lock", [&] { return IsAlive(player.LockedEnemy) ? player.LockPercent : 0; }},
            {"chase", [&] { return player.DFCPercent; }},
            {"range",
             [&] { return player.LockedEnemy ? Distance(player.LockedEnemy->Position(), player.Position()) : 1e6; }},
            {"missiles", PlayersMissiles},
            {"incoming", [&] { return AbstractMissile::HomingOn(player).size(); }},
            {"view", [] { return static_cast<int>(Player::CamView()); }},
            {"fighter", [] { return Player::FighterUID; }},
            {"time", Time::Now}};
        // The readings come as int, float, size or time; all pass through double and are printed
        // as a float, so large values lose their last digits.
        return Format("{0}", static_cast<float>(Choose(readings, args.Text(0))()));
    });

const Verb besideVerb(
    "beside X Y Z: a camera of the script's own rides with the player there, in his axes, and looks at "
    "his fighter; beside off gives the picture back",
    [](const Args& args) {
        // Kept between calls, so that the next "beside" can find the rider that the last one made.
        static Handle<Object> rider;
        // The old rider goes in either case: "off" then has nothing more to do, and new numbers
        // replace the camera instead of adding a second one.
        if (rider) rider->Destroy();
        if (args.Text(0) == "off") return;
        constexpr float AboveTheFlightCameras = 5;
        const Vec3 offset{args.Number(0), args.Number(1), args.Number(2)};
        // As a child of the player's object the rider moves and turns with it, so X Y Z stay in
        // the fighter's own axes.
        rider = Player::Me->GetObject().AddChild("Rider", offset);
        auto& camera = rider->Add<Camera>();
        camera.Depth = AboveTheFlightCameras;
        camera.FieldOfView = 40;
        // The way back to the fighter is the offset reversed: from 0 5 -20 the camera looks along
        // 0 -5 20. The rotation is local, so the aim holds while the fighter turns. An offset of 0
        // 0 0 would leave no direction to look in.
        rider->GetTransform().SetLocalRotation(LookRotation(-offset));
    });

const Probe cinematicProbe("cinematic: whether the kill cinematic is showing",
                           [](const Args&) { return Truth(LastKillManager::IsShowing()); });

}  // namespace
