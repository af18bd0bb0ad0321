/*
 * Runs one pooled line of the kill feed. Initialize fills it in and puts it at the head,
 * WidgetStrike::ShowKillEffect later shifts DesPos as newer lines arrive, and OnFrame glides after
 * it until Duration is over and the line is free again.
 */
#include "ui/hud/effects/GUIKillItem.h"

#include "combat/Player.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/common/WeaponSprite.h"

namespace {

constexpr float GlideRate = 5;

}  // namespace

void GUIKillItem::Initialize(int killerTeam, const std::string& killerName, int killedTeam,
                             const std::string& killedName, int missileIndex) {
    SetActive(true);
    iconMissile->SpriteName = missileIndex < 0 ? "none" : WeaponSprite(missileIndex);
    lblKiller->Text = killerName;
    lblKilled->Text = killedName;
    const int ourTeam = Player::Me->MyPilot->Team;
    gradKiller->Tint = killerTeam == ourTeam ? colOurTeam : colEnemyTeam;
    gradKilled->Tint = killedTeam == ourTeam ? colOurTeam : colEnemyTeam;
    startTime_ = Time::UnscaledNow();
    // Position and target are both reset, or a reused line would glide in from where its last use
    // ended.
    GetTransform().SetLocalPosition(DesPos = Vec3(0));
}

void GUIKillItem::OnFrame() {
    const float t = (Time::UnscaledNow() - startTime_) / Duration;
    if (t > 1) SetActive(false);
    Transform& transform = GetTransform();
    // Covers a share of the remaining way: at a delta of 0.02 that is a tenth, so 4.5 of 45.
    transform.SetLocalPosition(Lerp(transform.LocalPosition(), DesPos, GlideRate * Time::Delta()));
    transform.SetLocalScale(BaseScale * curveScale(t));
}
