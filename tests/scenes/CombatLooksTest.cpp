/*
 * Advances time under an explosion, a turret spark and the player's gun, and checks what is
 * visible at chosen moments. Two tests build the effect templates themselves, while the gun test
 * takes its fighter from a started mission. Handles and references are fetched before time runs
 * and read again afterwards, so the order of fetching, running and checking matters.
 */
#include <gtest/gtest.h>

#include "combat/InputControls.h"
#include "combat/PlayerFighter.h"
#include "combat/PlayerFighters.h"
#include "combat/effects/MuzzleFlashPlayer.h"
#include "combat/effects/SpecialEffects.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "scenes/effects/EffectTemplates.h"
#include "support/Frames.h"
#include "support/Mission.h"

namespace {

using Effect = SpecialEffects::EffectName;

TEST(CombatLooks, AShipsMagazineLiftsHeadsOfFireThatAreGoneLongBeforeTheBlast) {
    BuildSpecialEffects(Object::Create("Effects"));
    Object& ship = Object::Create("Ship");
    const Handle<Object> blast = SpecialEffects::ShowFXOn(Effect::ExplosionHuge, ship);
    std::vector<Handle<Object>> heads;
    for (Object* child : blast->Children())
        if (child->Name == "Fire Head") heads.push_back(*child);
    ASSERT_EQ(heads.size(), 2u);

    RunSeconds(1);
    for (const Object* head : heads) EXPECT_GT(head->GetTransform().Position().y, 10);
    RunSeconds(1.5);
    // By now the heads should be gone, so this loop goes through the handles themselves, which
    // then test false, and not through raw pointers as above.
    for (const Handle<Object>& head : heads) EXPECT_FALSE(head);
    EXPECT_TRUE(blast);
}

TEST(CombatLooks, AGunHitLightsTheSkinForAnInstantOnly) {
    BuildSpecialEffects(Object::Create("Effects"));
    Object& spark = SpecialEffects::Me->TurretSpark.CloneUnder(Object::Create("Fighter")).GetObject();
    spark.SetActive(true);
    const Handle<Light> glint = spark.Find("Glint")->Get<Light>();
    RunFrames();
    EXPECT_TRUE(glint->IsActive());
    RunSeconds(0.1);
    EXPECT_FALSE(glint->IsActive());
}

TEST(CombatLooks, ThePlayersGunFlashesAtItsPortWithEachRoundAndThePortCoolsAfterwards) {
    StartMission({.EmptySky = true});
    PlayerFighter& fighter = *Player::Me->Fighters->MyFighter();
    const auto& gun = *fighter.GetObject().Find("Gun Port")->Get<MuzzleFlashPlayer>();
    const Material& paint = *fighter.MatHQ;
    const Object& flash = *gun.FlashObject;
    EXPECT_FALSE(flash.IsActive());

    // One round every tenth of a second, and a flash after each that is gone before the next.
    AmmoOf(Player::Slot1UID) = 1000;
    InputControls::TurretButtonDown = true;
    int flashes = 0, dark = 0;
    // The loop ends once ten rounds are spent, from 1000 down to 990. A flash may stay lit over
    // several frames, so `was` holds the previous frame's state and only a change from dark to lit
    // counts. Asking for nine flashes leaves room for one not yet seen when the loop stops.
    for (bool was = false; AmmoOf(Player::Slot1UID) > 990; was = flash.IsActive()) {
        RunFrames();
        flashes += flash.IsActive() && !was;
        dark += !flash.IsActive();
    }
    EXPECT_GE(flashes, 9);
    EXPECT_GT(dark, 0);
    EXPECT_GT(paint.GetFloat("_FlashDns"), 0);

    InputControls::TurretButtonDown = false;
    RunSeconds(2.5);
    EXPECT_FALSE(flash.IsActive());
    EXPECT_FALSE(gun.SmokeObject->IsActive()) << "a short burst leaves no smoke";
    EXPECT_EQ(paint.GetFloat("_FlashDns"), 0);
}

}  // namespace
