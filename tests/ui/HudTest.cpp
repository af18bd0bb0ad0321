/*
 * Flies real missions and checks what the head-up display shows of them: target markers, lock
 * tones, goal arrow, radar, damage, announcements, the kill table and the connection sign. Most
 * tests call Fly, place decoys relative to the player, run a frame or two so that the display
 * picks them up, and then read its widgets. A marker has the same index as its aircraft in the
 * mission's pool, so spawn order matters. Where the player's own flying or targeting would disturb
 * a case, the test disables the Player component and sets the camera or the lock by hand.
 */
#include <gtest/gtest.h>

#include "net/PacketManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "support/Frames.h"
#include "support/Mission.h"
#include "support/WholeGame.h"
#include "ui/hud/GUINoConnection.h"
#include "ui/hud/GUIOnlineTable.h"
#include "ui/hud/GUIOnlineTableItem.h"
#include "ui/hud/GUIRadar.h"
#include "ui/hud/ScreenFractions.h"
#include "ui/hud/WidgetStrike.h"
#include "ui/hud/effects/GUIHitEffect.h"
#include "ui/hud/effects/GUIHitmanager.h"
#include "ui/hud/effects/GUIKillItem.h"
#include "ui/hud/targets/CrowdedLabels.h"
#include "ui/hud/targets/GUIDFC.h"
#include "ui/hud/targets/GUIFightingHUD.h"
#include "ui/hud/targets/GUITarget.h"

namespace {

/// An empty sky, with the screen all the way in.
void Fly(MissionPlan plan = {.EmptySky = true}) {
    StartMission(plan);
    RunSeconds(1);
}

TEST(Hud, MarkersFollowWhatIsInFrontAndTellTheUnits) {
    Fly();
    const auto& hud = *GUIFightingHUD::Me;
    // The offsets are to the right, up and ahead. This decoy is about 33 degrees off the nose and
    // in view; the one at 900 is ahead too, but 81 degrees off, so it counts as out of sight just
    // like the one behind.
    AIAirForce& enemy = SpawnDecoy(FromPlayer({90, 0, 140}));
    AIAirForce& behind = SpawnDecoy(FromPlayer({0, 0, -140}));
    AIAirForce& aside = SpawnDecoy(FromPlayer({900, 0, 140}));
    SpawnDecoy(FromPlayer({-40, 0, 140}), MissionManager::HomeTeam);
    enemy.Hitpoint /= 4;
    RunFrames(2);

    // Slot 3 belongs to the ally because it was spawned fourth.
    const GUITarget &marker = *hud.iconAirTargets[0], &ally = *hud.iconAirTargets[3];
    EXPECT_TRUE(enemy.IsInsight);
    EXPECT_FALSE(behind.IsInsight || aside.IsInsight);
    EXPECT_GT(FractionsOf(*marker.wdgMe).x, 0.6f);
    // A marker whose unit is out of sight is parked at (-1, -1), outside the screen's range of 0
    // to 1.
    EXPECT_EQ(FractionsOf(*hud.iconAirTargets[1]->wdgMe), Vec2(-1));
    EXPECT_FLOAT_EQ(marker.prgsHealth->Value(), 0.25f);
    EXPECT_EQ(marker.lblDistant->Tint, hud.colNotLocked);
    EXPECT_EQ(ally.lblDistant->Tint, hud.colSupport);
    EXPECT_FALSE(ally.effLock->IsActive());

    ShootDown(enemy, *Player::Me);
    RunFrames();
    EXPECT_FALSE(marker.IsActive());
}

TEST(Hud, MarkersAreDrawnOverThePanelsAndTheButtons) {
    Fly();
    SpawnDecoy(FromPlayer({0, 0, 140}));
    RunFrames(2);
    GUITarget& marker = *GUIFightingHUD::Me->iconAirTargets[0];
    ASSERT_TRUE(marker.IsActive());
    // The topmost widget that takes fingers is the one drawn last there, so both are made to take them for a moment.
    for (const char* name : {"Gauges", "Btn Special", "Endless", "Radar"}) {
        Widget& panel = *WidgetStrike::Me->GetObject().Find(name)->Get<Widget>();
        const Vec2 centre = panel.ScreenRect().Center();
        // No frame runs between this move and the lookup below, so the display cannot carry the
        // marker back to its target in the meantime.
        PlaceAtFractions(*marker.wdgMe, centre / Screen::Size());
        const bool touchable = std::exchange(panel.Touchable, true);
        marker.icnMain->Touchable = true;
        const Widget* drawnLast = Canvas::WidgetAt(centre);
        EXPECT_EQ(drawnLast, marker.icnMain.Get()) << name << " hides it under " << drawnLast->GetObject().Name;
        // The old setting goes back before the next panel is tried, so one panel left touchable
        // cannot cover another.
        panel.Touchable = touchable;
        marker.icnMain->Touchable = false;
    }
}

TEST(Hud, ALockSoundsItsTonesAndThenFillsTheChaseRing) {
    Fly();
    const auto& hud = *GUIFightingHUD::Me;
    AIAirForce& enemy = SpawnDecoy(FromPlayer({0, 0, 130}));
    // Half a second into the lock it is still being acquired: the first tone plays and the ring is
    // scaled to nothing.
    ASSERT_TRUE(RunUntil([&] { return enemy.LockTimePassed > 0.5f; }));
    EXPECT_TRUE(hud.AudNoDirectBeep->IsPlaying());
    EXPECT_EQ(hud.guiDFC->GetTransform().LocalScale().x, 0);

    // Once locked, the second tone replaces the first and the ring fills segment by segment. Just
    // past 0.4 the first segment is visible and the last is not.
    ASSERT_TRUE(RunUntil([&] { return hud.guiDFC->ShowPercent > 0.4f; }));
    EXPECT_TRUE(hud.AudDirectBeep->IsPlaying() && !hud.AudNoDirectBeep->IsPlaying());
    EXPECT_TRUE(hud.iconAirTargets[0]->icnLocked->IsActive());
    EXPECT_GT(hud.guiDFC->icnPrgrs.front()->Alpha, 0);
    EXPECT_EQ(hud.guiDFC->icnPrgrs.back()->Alpha, 0);

    // Losing the target must stop the tone and empty the ring, or both would outlast the enemy
    // they stand for.
    ShootDown(enemy, *Player::Me);
    RunFrames(2);
    EXPECT_FALSE(hud.AudDirectBeep->IsPlaying());
    EXPECT_EQ(hud.guiDFC->ShowPercent, 0);
}

TEST(Hud, TheGoalArrowPointsToTheEnemysSideAndSurvivesOneAtTheVeryCentre) {
    Fly();
    const auto& hud = *GUIFightingHUD::Me;
    AIAirForce& enemy = SpawnDecoy(FromPlayer({0, 0, -100}));
    RunFrames(2);
    // With the fighter stopped and the camera square to the world and unshifted, the enemy projects onto the centre.
    Player::Me->SetEnabled(false);
    Transform& camera = Player::Me->PlayerCamera->GetTransform();
    // Without a parent the camera takes its position in world terms and is no longer carried by
    // the fighter.
    camera.GetObject().SetParent(nullptr);
    camera.SetRotation(NoRotation);
    camera.SetPosition({0, 100, 0});
    Player::Me->PlayerCamera->LensShift = 0;
    // The arrow glides to its place, so 90 frames pass before it is read. The enemy is put back on
    // each of them to keep its offset from the camera. The result is a fraction of the screen,
    // with (0.5, 0.5) as its centre.
    const auto settleWith = [&](Vec3 offset) {
        for (int frame = 0; frame < 90; ++frame) {
            enemy.GetTransform().SetPosition(camera.Position() + offset);
            RunFrames();
        }
        return hud.IndicPos;
    };
    enemy.SetEnabled(false);

    // Straight ahead there is no direction to point in: the offset from the centre has length
    // zero, and normalising it would give no usable number. The arrow has to rest at the centre,
    // invisible.
    EXPECT_LT(Length(settleWith({0, 0, 100}) - Vec2(0.5f)), 0.01f);
    // An exact match is required, since a tiny offset would still have a direction and the case
    // above would prove nothing.
    ASSERT_EQ(Vec2(Player::Me->PlayerCamera->WorldToScreen(enemy.Position())), Screen::Size() / 2.0f);
    EXPECT_EQ(hud.texGoalIndic->Alpha, 0);

    // The last two enemies are behind the camera, where a plain projection comes out mirrored; the
    // arrow must still point to the side they are really on. Each place is 0.25 from the centre,
    // so multiplying by 4 below gives a unit vector, and a dot product above 0.99 means within
    // about 8 degrees.
    const std::pair<Vec3, Vec2> cases[] = {
        {{-300, 0, 100}, {0.25f, 0.5f}}, {{30, 0, -100}, {0.75f, 0.5f}}, {{0, 30, -100}, {0.5f, 0.75f}}};
    for (const auto& [offset, place] : cases) {
        EXPECT_LT(Length(settleWith(offset) - place), 0.01f) << offset.x << ", " << offset.y;
        EXPECT_GT(Dot(hud.texGoalIndic->GetTransform().Up(), Vec3(place - 0.5f, 0) * 4.0f), 0.99f);
        EXPECT_EQ(hud.texGoalIndic->Alpha, 1);
    }

    // Straight down is where the chase view draws the player's own fighter: the arrow keeps to the side it was on.
    const Vec2 below = (settleWith({0, -30, -100}) - 0.5f) * Screen::Size();
    EXPECT_EQ(hud.texGoalIndic->Alpha, 1);
    EXPECT_LT(below.y, 0);
    // The angle is taken from straight down towards the right, and in pixels, because fractions
    // would be skewed by the shape of the screen.
    EXPECT_NEAR(std::atan2(below.x, -below.y) * RadToDeg, hud.GoalArrowClearBelow, 1);
}

TEST(Hud, BunchedMarkersLeaveTheirLabelsToTheNearestAndTheLocked) {
    Fly();
    const auto& hud = *GUIFightingHUD::Me;
    // Three decoys lie within a few units of one line of sight, so their labels compete. The
    // fourth, about 24 degrees to the right, has room to itself.
    AIAirForce& nearest = SpawnDecoy(FromPlayer({0, 20, 200}));
    AIAirForce& behindIt = SpawnDecoy(FromPlayer({2, 21, 206}));
    SpawnDecoy(FromPlayer({-2, 22, 212}));
    AIAirForce& apart = SpawnDecoy(FromPlayer({90, 20, 200}));
    // The unit must be in the mission's pool, as a failed search would index past the markers.
    const auto markerOf = [&](const AIForce& unit) -> GUITarget& {
        const auto& pool = MissionManager::Me->AIAirForces;
        return *hud.iconAirTargets[std::ranges::find(pool, &unit) - pool.begin()];
    };
    // A label can hold text and yet be faded out, so both its text and its resulting opacity
    // count.
    const auto shows = [](Label& label) { return !label.Text.empty() && label.ShownAlpha() > 0; };
    const auto expectNoneOverlap = [&] {
        std::vector<Rect> shown;
        for (const Handle<GUITarget>& marker : hud.iconAirTargets)
            for (Label* label : {marker->lblDistant.Get(), marker->lblName.Get()})
                if (marker->IsActive() && shows(*label)) shown.push_back(InkedRect(*label));
        // Every pair is compared once, including the distance and the name of one marker, which
        // may not overlap either.
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b) EXPECT_TRUE(shown[a].Intersection(shown[b]).Empty());
    };
    RunFrames(2);
    expectNoneOverlap();
    for (const AIForce* unit : {&nearest, &apart}) {
        EXPECT_TRUE(shows(*markerOf(*unit).lblDistant));
        EXPECT_TRUE(shows(*markerOf(*unit).lblName));
    }
    EXPECT_FALSE(shows(*markerOf(behindIt).lblDistant));

    // The locked one comes first, wherever it is.
    Player::Me->SetEnabled(false);
    // With the Player disabled, its own targeting does not replace this choice. The middle decoy
    // now wins over the nearest, which has to give up its label.
    Player::Me->LockedEnemy = &behindIt;
    RunFrames(2);
    expectNoneOverlap();
    EXPECT_TRUE(shows(*markerOf(behindIt).lblDistant));
    EXPECT_FALSE(shows(*markerOf(nearest).lblDistant));
}

TEST(Hud, TheRadarKeepsThePlayerInTheMiddleHeadingUp) {
    Fly();
    const GUIRadar& radar = *WidgetStrike::Me->Radar;
    // The turn comes before the decoy is placed, so the offset is relative to the new heading. The
    // blip must then appear 200 to the right and 400 up whatever the compass direction.
    Player::Me->GetTransform().SetRotation(FromEuler({0, 130, 0}));
    SpawnDecoy(FromPlayer({200, 0, 400}));
    RunFrames(3);
    const auto seenAt = [&](const Sprite& blip) {
        return radar.GetTransform().ToLocal(blip.GetTransform().Position());
    };
    EXPECT_LT(Length(seenAt(*radar.sprPlayer)), 0.01f);
    // Dividing by Width turns the radar's local units back into world distances, where a
    // difference of 10 is accepted.
    EXPECT_LT(Distance(seenAt(*radar.sprAirBotList[0]) / radar.Width, {200, 400, 0}), 10);
    EXPECT_EQ(radar.sprAirBotList[0]->SpriteName, "icon Bot Enemy");
    EXPECT_FALSE(radar.sprAirBotList[1]->IsActive());
}

TEST(Hud, HitsCrackTheGlassAndLowHealthBringsTheVeil) {
    Fly();
    const auto& hits = *GUIHitmanager::Me;
    const auto cracks = [&] {
        return std::ranges::count_if(hits.HitEffects, [](auto& crack) { return crack->IsActive(); });
    };
    // Nine hits are enough to use up the cracks, and hits beyond their number must do no harm.
    for (int hit = 0; hit < 9; ++hit) GUIHitmanager::HitTurret();
    RunFrames();
    EXPECT_EQ(cracks(), std::ssize(hits.HitEffects));
    RunSeconds(1.1);
    EXPECT_EQ(cracks(), 0);

    Player& player = *Player::Me;
    const WidgetStrike& screen = *WidgetStrike::Me;
    // Half health changes the tint but brings no veil yet.
    player.Hitpoint = player.MyProps.MaxHitpoint / 2;
    RunFrames();
    EXPECT_LT(glm::distance(screen.sprHealthes[0]->Tint, screen.colWarningHealth), 0.001f);
    EXPECT_FALSE(hits.BloodFade->IsActive());
    // Health can fall below zero, but the label stops at 0. The veil's opacity must be above 0.2
    // and may not exceed 0.6, so the view is never covered completely.
    player.Hitpoint = -5;
    RunFrames(2);
    EXPECT_EQ(screen.lblHealth->Text, "0");
    EXPECT_GT(hits.BloodFade->Get<Widget>()->ShownAlpha(), 0.2f);
    EXPECT_LE(hits.BloodFade->Get<Widget>()->ShownAlpha(), 0.6f);
}

TEST(Hud, AnnouncementsWaitTheirTurnAndAFullFeedDropsTheNewest) {
    Fly();
    const WidgetStrike& screen = *WidgetStrike::Me;
    for (const char* text : {"first", "second"}) WidgetStrike::ShowNextWaveEffect({}, text);
    // Eleven deaths are named 0 to 10 and the last one kept is 9, so the feed holds on to what it
    // has and drops 10. A weapon of -1 shows the sprite "none".
    for (int death = 0; death < 11; ++death) WidgetStrike::ShowKillEffect(0, "", 1, std::to_string(death), -1);
    RunSeconds(1);
    EXPECT_EQ(screen.SampleNextWaveEffect->lblText->Text, "first");
    EXPECT_EQ(screen.KillItems.back()->lblKilled->Text, "9");
    EXPECT_EQ(screen.KillItems.back()->DesPos.y, screen.KillItemDist);
    EXPECT_EQ(screen.KillItems.back()->iconMissile->SpriteName, "none");
    EXPECT_TRUE(RunUntil([&] { return screen.SampleNextWaveEffect->lblText->Text == "second"; }, 4));

    // Nine rewards are queued and a new mission begins at once, so any still waiting must be
    // cleared and not shown in the next flight.
    for (int kill = 0; kill < 9; ++kill) WidgetStrike::ShowPlayerKillerEffect(50);
    Fly();
    EXPECT_TRUE(screen.KillEffects.empty()) << "rewards of the last mission";
}

TEST(Hud, TheKillTableKeepsItsOrderAndForgetsTheLastMatch) {
    Fly({.Operation = MissionManager::FreeForAllOperation, .Others = {Bot(1, 1), Bot(2, 2)}});
    const auto& rows = MissionManager::Me->tblOnline->OnlineItems;
    ShootDown(*MissionManager::Me->AIAirForces[0], *MissionManager::Me->AIAirForces[1]);
    RunFrames();
    // Name and score are joined for one comparison: "Pilot 2" with a score of 1. The pilot now
    // leads but stays in row 2, as rows are not sorted by score, while the opponent label does
    // name the leader.
    EXPECT_EQ(rows[2]->lblName->Text + rows[2]->lblScore->Text, "Pilot 21");
    EXPECT_EQ(WidgetStrike::Me->lblOppName->Text, "Pilot 2");

    // One other pilot needs two rows, so the third must be switched off again after the larger
    // match; a mission without opponents shows none. The same row objects serve all three
    // missions.
    Fly({.Operation = MissionManager::TeamOperation, .Others = {Bot(1, 4)}});
    EXPECT_TRUE(rows[1]->IsActive());
    EXPECT_FALSE(rows[2]->IsActive());
    Fly();
    EXPECT_FALSE(rows[0]->IsActive());
}

TEST(Hud, TheNoConnectionSignStaysForFiveSecondsAfterTheLastFailure) {
    BootToHangar();
    const GUINoConnection& sign = *World::FindAll<GUINoConnection>().at(0);
    // The second check comes 8 s after the first failure but 4 s after the second, so the sign
    // lasts only if a new failure restarts its five seconds. Another 1.5 s makes 5.5 and it is
    // gone.
    for (int failure = 0; failure < 2; ++failure) {
        PacketManager::AddPacket(Packet::Get(PacketType::Online, "nowhere", {}));
        RunSeconds(4);
        EXPECT_TRUE(sign.IsActive());
    }
    RunSeconds(1.5);
    EXPECT_FALSE(sign.IsActive());
}

}  // namespace
