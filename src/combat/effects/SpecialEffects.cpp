/*
 * Turns an effect's name into a running clone through a table that pairs each name with a template
 * and a lifetime. ShowFXOn does the work and returns null if the factory, the template or a place
 * for the effect is lacking. PutFXOn builds on it and passes that null through.
 */
#include "combat/effects/SpecialEffects.h"

#include <array>

#include "combat/AIAirForce.h"
#include "combat/effects/Decoration.h"

namespace {

// Recipe is a pointer to a member, so the constant table can name templates that belong to
// whichever factory Me refers to.
struct Kind {
    Template<SpecialEffectSample> SpecialEffects::*Recipe;
    float LifeTime;
};

/// In the order of `EffectName`.
constexpr std::array<Kind, 8> Kinds{{
    {&SpecialEffects::TurretSpark, 1},
    {&SpecialEffects::SmokeBlack, 10},
    {&SpecialEffects::ExplosionSmall, 5},
    {&SpecialEffects::ExplosionBig, 10},
    {&SpecialEffects::ExplosionHuge, 10},
    {&SpecialEffects::ExplosionSmallPlayer, 5},
    {&SpecialEffects::ExplosionBigPlayer, 10},
    {&SpecialEffects::Flare, 5},
}};

const Vec3 FlareAngles{0, -1, 0};

}  // namespace

Object* SpecialEffects::ShowFXOn(EffectName effect, Object& goalBody, Vec3 velocity) {
    const auto index = static_cast<size_t>(effect);
    if (!Me || index >= Kinds.size()) return nullptr;
    const Template<SpecialEffectSample>& recipe = (*Me).*Kinds[index].Recipe;
    if (!recipe) return nullptr;

    Vec3 position = goalBody.GetTransform().Position();
    Quat rotation = effect == EffectName::Flare ? FromEuler(FlareAngles) : NoRotation;
    if (effect == EffectName::TurretSpark) {
        const auto* fighter = goalBody.Get<AIAirForce>();
        // Sparks appear only on air fighters that list spark positions; a hit on any other body
        // shows nothing.
        if (!fighter || fighter->SparkPositions.empty()) return nullptr;
        position = PickAtRandom(fighter->SparkPositions)->Position();
        const auto angle = [] { return DecorationRandom.Int(-180, 180); };
        rotation = FromEuler({angle(), angle(), angle()});
    }

    SpecialEffectSample& clone = recipe.Clone(position, rotation);
    clone.Velocity = velocity;
    clone.SetActive(true);
    clone.GetObject().DestroyAfter(Kinds[index].LifeTime);
    return &clone.GetObject();
}

Object* SpecialEffects::PutFXOn(EffectName effect, Object& goalBody) {
    Object* clone = ShowFXOn(effect, goalBody);
    // No velocity was passed, so the clone doesn't drift by itself and moves only with its parent.
    if (clone) clone->SetParent(&goalBody);
    return clone;
}
