/*
 * Checks how combat effects sound, move and end. The effects are built afresh for each test and
 * shown on a bare unit at a known position, so expected places can be worked out by hand.
 * Lifetimes are tested by looking shortly before and shortly after the moment an effect should go,
 * through handles that turn empty once it is removed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/AIAirForce.h"
#include "combat/effects/DisableLater.h"
#include "combat/effects/ExplosionEffect.h"
#include "combat/effects/ImpactEffect.h"
#include "combat/effects/MuzzleFlashBot.h"
#include "combat/effects/MuzzleFlashPlayer.h"
#include "combat/effects/SpecialEffects.h"
#include "platform/audio/Audio.h"
#include "scenes/effects/EffectTemplates.h"
#include "support/Frames.h"

using testing::ElementsAre;
using testing::StartsWith;
using Effect = SpecialEffects::EffectName;

namespace {

struct Effects : testing::Test {
    void SetUp() override {
        BuildSpecialEffects(Object::Create("Effects"));
        unit->GetTransform().SetPosition({10, 20, 30});
    }

    Handle<Object> unit = Object::Create("Unit");
};

TEST_F(Effects, EachSoundsAndIsRemovedAfterItsTime) {
    // Each row gives the start of the clip's name and the lifetime, which is checked to within a
    // tenth of a second on either side.
    const std::tuple<Effect, const char*, float> effects[] = {
        {Effect::SmokeBlack, "fire", 10},
        {Effect::ExplosionSmall, "explosion_small", 5},
        {Effect::ExplosionBig, "explosion_big", 10},
        {Effect::ExplosionHuge, "explosion_huge", 10},
        {Effect::ExplosionSmallPlayer, "explosion_player_hit", 5},
        {Effect::ExplosionBigPlayer, "explosion_player_death", 10},
        {Effect::Flare, "flare", 5},
    };
    for (const auto& [effect, clip, lifetime] : effects) {
        const Handle<Object> shown = SpecialEffects::ShowFXOn(effect, *unit);
        // Exactly one clip may be playing, so this also shows that the previous effect's sound has
        // ended.
        EXPECT_THAT(Audio::PlayingClips(), ElementsAre(StartsWith(clip)));
        RunSeconds(lifetime - 0.1);
        EXPECT_TRUE(shown) << clip;
        RunSeconds(0.2);
        EXPECT_FALSE(shown) << clip;
    }
    EXPECT_EQ(SpecialEffects::ShowFXOn(static_cast<Effect>(8), *unit), nullptr);
}

TEST_F(Effects, GunHitsSparkOnlyOnAnAIFighter) {
    EXPECT_EQ(SpecialEffects::ShowFXOn(Effect::TurretSpark, *unit), nullptr);

    // While switched off, the unit can carry a bare fighter component merely for its spark
    // positions.
    unit->SetActive(false);
    unit->Add<AIAirForce>().SparkPositions = {unit->AddChild("Wing", {3, 0, 0}).GetTransform()};
    const Handle<Object> spark = SpecialEffects::ShowFXOn(Effect::TurretSpark, *unit);
    // The wing is 3 along x from the unit at x = 10, hence 13.
    EXPECT_EQ(spark->GetTransform().Position(), Vec3(13, 20, 30));
    EXPECT_THAT(Audio::PlayingClips(), ElementsAre(StartsWith("hit_metal")));
    RunSeconds(1.1);
    EXPECT_FALSE(spark);
}

TEST_F(Effects, AShownEffectDriftsOnWithoutItsUnitAndAPutOneFollowsIt) {
    // Starts at z = 30 + 5 = 35 and is expected at 50 four seconds later. Its y stays 20, although
    // the unit drops by 20 and is then destroyed.
    const Handle<Object> shown = SpecialEffects::ShowFXOn(Effect::ExplosionBig, *unit, {0, 0, 5});
    const Handle<Object> put = SpecialEffects::PutFXOn(Effect::SmokeBlack, *unit);
    unit->GetTransform().Move({0, -20, 0});
    EXPECT_EQ(put->GetTransform().Position(), Vec3(10, 0, 30));

    unit->Destroy();
    RunSeconds(4);
    // An effect that was put on the unit goes with it, well before its own ten seconds are up.
    EXPECT_FALSE(put);
    EXPECT_LT(Distance(shown->GetTransform().Position(), {10, 20, 50}), 0.2f);
}

TEST_F(Effects, TimedPropsCountAfreshEachTimeTheyAreSwitchedOn) {
    Object* props[] = {&Object::Create("A"), &Object::Create("B"), &Object::Create("C")};
    props[0]->Add<DisableLater>();
    props[1]->Add<ImpactEffect>();
    // Set to one second so that it suits the timings shared by all three props.
    props[2]->Add<MuzzleFlashBot>().FlashLifeTime = 1;
    for (Object* prop : props) {
        prop->SetActive(false);
        prop->SetActive(true);
        RunSeconds(0.7);
        prop->SetActive(false);
        prop->SetActive(true);
        // Counted from the first switching on, 0.7 + 0.9 = 1.6 seconds would be past the end. The
        // prop is still active only because its second began again.
        RunSeconds(0.9);
        EXPECT_TRUE(prop->IsActive()) << prop->Name;
        RunSeconds(0.2);
        EXPECT_FALSE(prop->IsActive()) << prop->Name;
    }
}

TEST_F(Effects, AForwardBlastTravelsUntilItsTimeIsUp) {
    unit->Add<ExplosionEffect>().Speed = 10;
    // Turned by 90 degrees, forward becomes +x, so 0.9 seconds at speed 10 lead from x = 10 to 19.
    unit->GetTransform().SetLocalEuler({0, 90, 0});
    RunSeconds(0.9);
    EXPECT_NEAR(unit->GetTransform().Position().x, 19, 0.3);
    RunSeconds(0.2);
    EXPECT_FALSE(unit);
}

TEST_F(Effects, OnlyALongBurstLeavesTheBarrelSmoking) {
    auto& muzzle = unit->Add<MuzzleFlashPlayer>();
    muzzle.FlashObject = unit->AddChild("Flash");
    muzzle.SmokeObject = unit->AddChild("Smoke");
    // Lets the component start before the first shot.
    RunFrames();
    // At 0.2 seconds a shot these bursts last 4 and 6 seconds, and only the longer one may leave
    // smoke, which is gone about two seconds after firing stops.
    for (const int shots : {20, 30}) {
        for (int shot = 0; shot < shots; ++shot) {
            muzzle.Flash();
            EXPECT_TRUE(muzzle.FlashObject->IsActive());
            RunSeconds(0.2);
            EXPECT_FALSE(muzzle.FlashObject->IsActive());
        }
        RunSeconds(1.9);
        EXPECT_EQ(muzzle.SmokeObject->IsActive(), shots == 30);
        RunSeconds(0.4);
        EXPECT_FALSE(muzzle.SmokeObject->IsActive());
    }
}

}  // namespace
