/*
 * Dresses a ground unit in the one skin that its database row names, and shows lost health on that
 * skin as smoke, fire and a wreck.
 */
#include "combat/AIGroundForce.h"

#include "combat/AIGroundSkin.h"
#include "combat/effects/SpecialEffects.h"
#include "data/CommonDB.h"
#include "platform/render/Material.h"

namespace {

constexpr float SmokesBelow = 0.65f, BurnsBelow = 0.35f;

}  // namespace

void AIGroundForce::ResetFromDataBase(PilotRef pilot, const InstrumentProps& props) {
    AIForce::ResetFromDataBase(FORCE_KIND::Ground, std::move(pilot), props);
    if (MySkin) MySkin->GetObject().Destroy();
    MySkin = Skins.at(CommonDB::GroundUnits.at(props.UID).Skin).CloneUnder(GetObject());
    MySkin->Initialize(*this);
}

void AIGroundForce::ApplyDamage(PilotRef hitter, Instrument* hitterIns, float damage, int missileIndex) {
    AIForce::ApplyDamage(std::move(hitter), hitterIns, damage, missileIndex);
    // One heavy hit can pass both thresholds: with 30 of 100 points left, smoke and fire both come
    // on. A fatal hit may have run OnDead already, but that only schedules the destruction, so
    // MySkin can still be used here.
    if (IsHealthBelow(SmokesBelow)) MySkin->ShowEffHalfLife();
    if (IsHealthBelow(BurnsBelow)) MySkin->ShowEffMoreLife();
}

void AIGroundForce::OnDead(PilotRef killer, Instrument* killerIns, int missileIndex) {
    AIForce::OnDead(std::move(killer), killerIns, missileIndex);
    SpecialEffects::ShowFXOn(SpecialEffects::EffectName::ExplosionHuge, GetObject());
    MySkin->ShowEffDeadLife();
    GetObject().DestroyAfter(MySkin->DestroyAfterDead);
}

void AIGroundForce::OnFrame() {
    Movement += WaterSpeed * Time::Delta();
    // Wraps by 1, so that the value stays small however long the unit exists.
    if (Movement > 1) Movement -= 1;
    if (matWater) matWater->SetFloat("_Movement", Movement);
}
