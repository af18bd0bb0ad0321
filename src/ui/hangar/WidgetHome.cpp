/*
 * Draws the hangar's home section for the fighter in CurrentFighterID, which need not be the one
 * the player has equipped. SetData prepares the section and the top bar. UpdateGUIInfo then
 * redraws rewards, loadout, fighter card and selector strip from the client's data, and
 * OnScreenFrame repeats that whenever UpdateOnSecond is set. What has to move smoothly, the strip
 * and the prize icon, is handled on every screen frame instead. CurrentStanding decides which face
 * the main button wears.
 */
#include "ui/hangar/WidgetHome.h"

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "game/hangar/HangarCamera.h"
#include "game/hangar/HangarManager.h"
#include "net/RealtimeManager.h"
#include "platform/core/Screen.h"
#include "platform/core/TimeHold.h"
#include "platform/render/Camera.h"
#include "platform/services/Settings.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/GUIManager.h"
#include "ui/common/GUISlot.h"
#include "ui/common/PriceLabel.h"
#include "ui/hangar/GUITop.h"

namespace {

// The figures at which the card's bars are full.
constexpr float TopHealth = 6000, TopSpeed = 210, TopRadar = 3;
// The glide rate is per second and is multiplied by the frame time; the scale is that of the icons
// not chosen.
constexpr float StripGlideRate = 10, IdleSelectorScale = 0.7f;
constexpr int Minute = 60, Hour = 3600;

// The label gets the plain figure and the bar its share of top: a speed of 105 against 210 fills
// half the bar.
void ShowFigure(Label& label, ProgressBar& bar, float value, float top) {
    label.Text = Format("{0:N0}", value);
    bar.SetValue(value / top);
}

}  // namespace

void WidgetHome::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    RealtimeManager::Disconnect();
    // 0 stands for no choice made yet, and the carousel then opens on the equipped fighter. Any
    // other choice survives a return to this section.
    if (CurrentFighterID == 0) CurrentFighterID = GameManager::Client->fighter_id;
    GUIManager::Me->TopWidget->SetActive(true);
    GUIManager::UpdateGUITrophy(true);
    GUIManager::UpdateGUIXP(true);
    GUIManager::UpdateGUIGold();
    TimeHold::SetPace(1);
}

void WidgetHome::UpdateGUIInfo() {
    ShowRewards();
    ShowLoadout();
    ShowFighter();
    ShowSelectors();
}

// With fighters 0 to 2 owned, 3 is for sale and 4 is locked. Fighter 0 has none before it, so it
// can never be locked; the test for 0 must come first, or the index would be -1.
WidgetHome::Standing WidgetHome::CurrentStanding() const {
    const auto& fighters = GameManager::Client->fighters_data;
    if (fighters.at(CurrentFighterID).IsOwned()) return Standing::Owned;
    return CurrentFighterID == 0 || fighters[CurrentFighterID - 1].IsOwned() ? Standing::ForSale : Standing::Locked;
}

void WidgetHome::ShowRewards() {
    const int64_t now = GameManager::CurrentTimeRough();
    const int64_t left = GameManager::Client->reward_finish - now;
    // 3725 seconds left give 01:02:05. Once the time has run out the text is still written, but
    // the label is hidden.
    lblDailyReward->Text = Format("{0:D2}:{1:D2}:{2:D2}", left / Hour, left % Hour / Minute, left % Minute);
    lblDailyReward->SetActive(left > 0);
    objRewardDue->SetActive(left <= 0);

    // The wheel is ready only when more than the whole interval has passed since the stored time
    // of the last spin.
    const bool wheelIsReady = now - Settings::GetInt("LastWheelSpin") > CommonDB::SpinWheelInterval;
    objSPReady->SetActive(wheelIsReady);
    objSPNotReady->SetActive(!wheelIsReady);
}

void WidgetHome::ShowLoadout() {
    const GameClient& client = *GameManager::Client;
    Slot1->ShowWeapon(client.missile_slot_1);
    Slot2->ShowWeapon(client.missile_slot_2);
    Slot3->ShowWeapon(client.missile_slot_3);
    lblAntiMissile->Text = Format("{0:N0}", GameManager::Client->AmmoOf(GameManager::AntiMissileID));
    lblSupport->Text = Format("{0:N0}", GameManager::Client->AmmoOf(GameManager::SupportID));
}

void WidgetHome::ShowFighter() {
    const auto& fighter = CommonDB::Fighters.at(CurrentFighterID);
    lblFighterName->Text = fighter.Name;
    ShowFigure(*lblSpeed, *prgSpeed, fighter.Speed, TopSpeed);
    ShowFigure(*lblHealth, *prgHealth, fighter.Health, TopHealth);
    ShowFigure(*lblRadar, *prgRadar, fighter.Radar, TopRadar);
    // The manager can be absent, and the card is then filled in without touching the models.
    if (HangarManager::Me) HangarManager::Me->UpdateFighterModels();

    // The three faces exclude one another, as each is switched on by a different standing.
    const Standing standing = CurrentStanding();
    lblStartMission->SetActive(standing == Standing::Owned);
    lblFighterPrice->SetActive(standing == Standing::ForSale);
    iconLock->SetActive(standing == Standing::Locked);
    lblFighterPrice->ShowPrice(fighter.UpgradeCost, GameManager::Client->gold);
    // Raised at every refresh, even if the standing is the same as before, so listeners must bear
    // repeats.
    FaceShown.Raise(standing);
}

void WidgetHome::ShowSelectors() {
    const int count = static_cast<int>(iconPlaneSelectors.size());
    for (int i = 0; i < count; ++i) {
        // The index of an icon in the strip is the id of its fighter.
        const bool chosen = i == CurrentFighterID;
        iconPlaneSelectors[i]->Tint = chosen ? colPlaneSelActive : colPlaneSelDeactive;
        iconPlaneSelectors[i]->GetTransform().SetLocalScale(Vec3(chosen ? 1 : IdleSelectorScale));
    }
    // Keeps the strip from sliding past its ends. With 10 icons, fighter 0 is treated as 3 and
    // gives -120, fighter 5 gives -200, and fighter 9 is treated as 6 and gives -240. The two
    // bounds are in order only from seven icons up.
    const int centred = Clamp(CurrentFighterID, SelectorReach, count - 1 - SelectorReach);
    DesPlaneSelPos = static_cast<float>(-centred * SelectorPitch);
}

void WidgetHome::OnScreenFrame() {
    Transform& strip = planeSelectContainer->GetTransform();
    // Covers a share of the remaining way per frame, about a sixth at 60 frames a second, so the
    // strip slows down as it arrives.
    strip.SetLocalPosition(Lerp(strip.LocalPosition(), Vec3(DesPlaneSelPos, 0, 0), StripGlideRate * Time::Delta()));
    FollowPrizeSpot();
    if (UpdateOnSecond) UpdateGUIInfo();
}

// Projects the prize's place in the 3D hangar onto the screen and pins the icon there, so that it
// follows the camera.
void WidgetHome::FollowPrizeSpot() {
    const HangarManager* hangar = HangarManager::Me;
    if (!hangar) return;
    const Vec3 point = hangar->HangCamera->GetComponent<Camera>()->WorldToScreen(hangar->TransSpecialPrize->Position());
    // A point behind the camera has no meaningful place on the screen, so the icon stays where it
    // was.
    if (point.z <= 0) return;
    // In fractions of the screen: x = 960 on a width of 1920 gives 0.5. The clamp then holds the
    // icon inside PrizeRoom even when the spot itself lies outside.
    const Vec2 share = glm::clamp(Vec2(point) / Screen::Size(), PrizeRoom.Min, PrizeRoom.Max);
    // Opposite edges get the same fraction, which shrinks the anchors to a single point and leaves
    // the icon's size to its offsets.
    iconSpecialPrize->Left.Relative = iconSpecialPrize->Right.Relative = share.x;
    iconSpecialPrize->Bottom.Relative = iconSpecialPrize->Top.Relative = share.y;
}
