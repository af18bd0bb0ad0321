/*
 * Flies the local player's fighter and derives its look and engine sound from its speed. Each
 * physics step turns the static axes of InputControls into rotation and then moves the player
 * along its own forward axis. The player's transform carries heading and pitch, while that of
 * Fighters carries the bank, which in turn drives the heading: rolling is how the fighter steers
 * sideways. ResetFromDataBase has to run first, as OnStep does nothing until MyFighter is set.
 */
#include "combat/Player.h"

#include "combat/InputControls.h"
#include "combat/PlayerFighter.h"
#include "combat/PlayerFighters.h"
#include "combat/PlayerWeapons.h"
#include "combat/UnitProps.h"
#include "combat/effects/SpecialEffects.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "game/level/LevelManager.h"
#include "net/SharedPlayerData.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "ui/GUIManager.h"

namespace {

constexpr float ChaseMinDistance = 40, ChaseDistancePerRadar = 80;
constexpr float SmokesBelow = 0.5f, BurnsBelow = 0.25f;

// What the stick, the chase assist and the bank are each worth per second.
constexpr float StickGain = 50, AssistGain = 200, TurnGain = 50;
constexpr float TurnLostToAssist = 0.7f;
constexpr float BankPerRoll = 4, NodPerPitch = 0.2f;
constexpr float LevellingRate = 2;
constexpr float TouchBankLook = 0.75f, StickBankLook = 1.5f;
constexpr float CeilingPush = 10, CeilingDepth = 50;

}  // namespace

void Player::OnWake() {
    Me = this;
    MyWeapons = GetComponent<PlayerWeapons>();
    AudJet = GetComponent<AudioSource>();
}

void Player::ResetFromDataBase(const SharedPlayerData& sharedData, Vec3 pos) {
    FighterUID = sharedData.fighter;
    Slot1UID = sharedData.slot1;
    Slot2UID = sharedData.slot2;
    Slot3UID = sharedData.slot3;
    const auto& fighter = CommonDB::Fighters.at(FighterUID);
    auto pilot = std::make_shared<Pilot>(GUIManager::LangFix(GameManager::Client->name), GameClient::MainId(),
                                         sharedData.team, PILOT::Player, AI_MODE::None);
    Instrument::ResetFromDataBase(FORCE_KIND::Air, std::move(pilot), UnitProps::OfPlayer());

    Fighters->SetFighterIndex(FighterUID);
    MyFighter = Fighters->MyFighter();
    // A database speed of 300 becomes 30 units per second.
    MyFighter->NormalSpeed = fighter.Speed * PlayerFighter::SpeedPerRating;
    MyFighter->ResetLook();

    GetTransform().SetPosition(pos);
    // Looking at the central axis from its own height starts the fighter level and facing the
    // middle of the map.
    GetTransform().LookAt({0, pos.y, 0});
    GetTransform().SkipInterpolation();
    ResetCamera();

    SetActive(true);
    DFCMinDist = ChaseMinDistance;
    DFCMaxDist = fighter.Radar * ChaseDistancePerRadar;
    UserSpeedMltplyr = 1;
    MyWeapons->ResetFromDatabase();
}

void Player::OnStep() {
    if (!MyFighter || IsDead) return;
    const float dt = Time::Delta();
    PlayerFighter& model = *MyFighter;
    Transform& holder = Fighters->GetTransform();
    // Taken before Speed changes below, so the engine's pitch follows the speed at the start of
    // the step.
    const float startingThrottle = Speed / model.NormalSpeed;
    FindTargetFixedUpdate();

    // The parabola through full brake, no input and full boost.
    const float push = InputControls::UserAccBrake;
    // With limits of 0.5 and 2, full boost gives 1 + 0.75 + 0.25 = 2, full brake 1 - 0.75 + 0.25 =
    // 0.5, and no input exactly 1.
    UserSpeedMltplyr = 1 + push * (MaxSpeedMltplyr - MinSpeedMltplyr) / 2 +
                       push * push * ((MaxSpeedMltplyr + MinSpeedMltplyr) / 2 - 1);

    // Kept from before this step's turns, so that the dot products further down measure how far
    // the fighter turned in the step.
    const Vec3 rightBefore = holder.Right(), upBefore = holder.Up();
    // Brings the angle into -180..180: 350 degrees must count as a bank of -10, or a slight bank
    // would turn the fighter hard the wrong way.
    const float bank = DeltaAngle(0, holder.LocalEuler().z);
    // A positive bank, to the left, yields a negative turn about world up, also to the left. At a
    // DFCPercent of 1, only 0.3 of this turn remains.
    GetTransform().RotateAbout(WorldUp,
                               dt * bank * -model.RollChangeSpeed * (1 - TurnLostToAssist * DFCPercent) * TurnGain);

    const float chaseSpeedMltplyr = UpdateChase();
    RollArcade(dt * (InputControls::RollAmount * StickGain + DfcRoll * AssistGain));
    PitchArcade(dt * (InputControls::PitchAmount * StickGain + DfcPitch * AssistGain));

    const bool touchLook = InputControls::InputMethod == InputControls::INPUT_METHOD::TouchLook;
    const float bankLook = (touchLook ? TouchBankLook : StickBankLook) * curvFasctCamRollAngle(InputControls::RollFast);
    // This bank is for show: it tilts the model alone and follows the quicker RollFast, so the
    // fighter seems to answer at once while its heading depends on the holder's bank.
    model.GetTransform().SetLocalEuler({0, 0, bankLook * model.RollExaggeration});
    CameraLerp_FixedUpdate();
    // Eases the bank back toward rest, 4% of the way in a step of 0.02 s. Without it, a fighter
    // once banked would keep turning after the stick is released.
    holder.SetLocalRotation(Slerp(holder.LocalRotation(), model.InitQuaternion, LevellingRate * dt));

    // Zero if the nose kept its direction, positive if it rose toward the old up axis.
    const float pitchRate = Dot(holder.Forward(), upBefore);
    model.DeflectSurfaces(pitchRate, Dot(holder.Up(), rightBefore));
    model.ShowShocks(pitchRate, Speed, model.NormalSpeed * UserSpeedMltplyr);
    ShowEngines();

    if (GameManager::GameMode == GameMODE::StrikeBegining || GameManager::GameMode == GameMODE::Strike) {
        // The gap in speed itself serves as the acceleration, within the model's limits, so the
        // approach slows as it closes: from 30 toward 60 the acceleration is 30, and a step of
        // 0.02 s reaches 30.6.
        Acceleration = model.AccelerationToward(model.NormalSpeed * chaseSpeedMltplyr * UserSpeedMltplyr, Speed);
        Speed += dt * Acceleration;
        GetTransform().Move(Velocity() * dt);
    }
    AudJet->Pitch = startingThrottle;
    SwayCockpit();
}

void Player::RollArcade(float roll) { Fighters->GetTransform().Rotate({0, 0, BankPerRoll * roll}); }

void Player::PitchArcade(float pitch) {
    // The stick loses its effect as the climb or dive nears its limit, and reverses beyond it.
    const float slope = GetTransform().Forward().y;
    // Positive pitch lowers the nose, so a negative product means that the input steepens the
    // climb or dive. With a MaxSlope of 0.8, a slope of 0.4 halves it and one of 0.9 turns it into
    // -0.125 of itself. Input that levels the fighter keeps its full effect.
    if (pitch * slope < 0) pitch *= (MaxSlope - std::abs(slope)) / MaxSlope;
    if (slope > 0 && LevelManager::Me) {
        // The push grows with the height above the ceiling up to CeilingDepth, and with the
        // steepness of the climb. At 20 units above and a slope of 0.5 it adds 100 per second,
        // nose down. A fighter that is level or descending is not pushed.
        const float aboveCeiling = Clamp(Position().y - LevelManager::Me->MaxAltitude, 0.0f, CeilingDepth);
        pitch += slope * CeilingPush * aboveCeiling * Time::Delta();
    }
    GetTransform().Rotate({pitch * MyFighter->PitchChangeSpeed, 0, 0});
    Fighters->GetTransform().Rotate({pitch * MyFighter->PitchExaggeration * NodPerPitch, 0, 0});
}

void Player::ShowEngines() {
    const PlayerFighter& model = *MyFighter;
    const float throttle = Speed / model.NormalSpeed;
    for (const auto& engine : model.EngineMaterials) {
        const float glow = (throttle + flicker_.Real(-0.2f, 0.2f)) * EngineMatMulplyr;
        engine->SetFloat("_MMultiplier", Clamp(glow, 0.1f, 10.0f));
    }

    const float dimming = 1 + AfterBurnerNoise * static_cast<float>(flicker_.Int(-1, 1));
    // At normal speed the throttle is 1, which leaves AftColorMin as the base of the heat. The
    // blend below is unclamped, so a heat above 1 goes past the maximum colour.
    const float heat = (throttle - 1 + model.AftColorMin) * model.AftColorMltplyr * dimming;
    for (const auto& flame : model.AfterBurnMaterials)
        flame->SetColor("_TintColor", LerpUnclamped(AfterBurnerMinCol, AfterBurnerMaxCol, heat));

    // Runs from AftMin at normal speed to AftMltply at twice that speed, and shrinks below AftMin
    // when slower.
    const float length = (throttle - 1) * (model.AftMltply - model.AftMin) + model.AftMin;
    for (Transform* flame : model.AfterBurners) {
        const Vec3 scale = flame->LocalScale();
        flame->SetLocalScale({scale.x, length * flicker_.Real(1, 1.1f), scale.z});
    }
}

void Player::ApplyDamage(PilotRef hitter, Instrument* hitterIns, float damage, int missileIndex) {
    Instrument::ApplyDamage(std::move(hitter), hitterIns, damage, missileIndex);
    // These tests run on a fatal hit too, after OnDead has already switched the player off, so
    // MyFighter must still be valid then.
    if (IsHealthBelow(SmokesBelow)) MyFighter->Smoke->SetActive(true);
    if (IsHealthBelow(BurnsBelow)) MyFighter->Fire->SetActive(true);
}

void Player::OnDead(PilotRef killer, Instrument* killerIns, int missileIndex) {
    // The camera stays behind to watch the explosion.
    PlayerCamera->GetObject().SetParent(GetObject().Parent());
    Instrument::OnDead(std::move(killer), killerIns, missileIndex);
    SpecialEffects::ShowFXOn(SpecialEffects::EffectName::ExplosionBigPlayer, GetObject());
    // Has to follow the camera's move to another parent, because switching off the player would
    // take a camera still attached to it along.
    SetActive(false);
}
