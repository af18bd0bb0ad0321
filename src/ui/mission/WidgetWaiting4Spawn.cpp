/*
 * Counts down to a free respawn and sells one in the meantime. `SetData` sets the timer and the
 * price; `OnScreenFrame` then drives the bar and the digits, and swaps the paid button for the
 * free one at zero. Both buttons spawn the player through `btnSpawnedFree_Clicked`, the paid one
 * after taking the gold.
 */
#include "ui/mission/WidgetWaiting4Spawn.h"

#include "combat/Player.h"
#include "data/Amounts.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/MissionManager.h"
#include "platform/widgets/Button.h"
#include "ui/GUIManager.h"
#include "ui/common/PriceLabel.h"
#include "ui/common/Purchases.h"

namespace {

constexpr float SliderEndWidth = 400, SliderTravel = 1600;
constexpr float PulseScale = 5, PulseSettleRate = 2;

}  // namespace

void WidgetWaiting4Spawn::SetData(const std::string& data) {
    MenuWidget::SetData(data);
    OfferFreeRespawn(false);
    Timer = MissionManager::PlayerSpawnDelay;
    // The price grows with the wait: if 10 seconds cost 50, then 15 seconds cost 75. It is fixed
    // here and does not fall as the timer runs.
    RespawnCost = RoundToInt(Timer / CommonDB::RespawnDelay * static_cast<float>(CommonDB::RespawnCost));
    lblRespawnPrice->ShowPrice(RespawnCost, GameManager::Client->gold);
    Player::SetCamView(Player::CameraView::FreeInspector);
}

void WidgetWaiting4Spawn::OfferFreeRespawn(bool free) {
    btnRespawnFree->SetActive(free);
    btnRespawnPaid->SetActive(!free);
}

void WidgetWaiting4Spawn::OnScreenFrame() {
    Timer -= Time::Delta();
    // The test holds the bar at its end width once the timer has passed zero, and keeps a delay of
    // zero out of the division.
    const float left = Timer > 0 ? Timer / MissionManager::PlayerSpawnDelay : 0;
    sprSlider->SetSize({static_cast<float>(RoundToInt(left * SliderTravel)) + SliderEndWidth, sprSlider->Size().y});

    // Each frame writes the number once: a new second pulses it, any other frame lets it settle.
    Transform& digits = lblRespawnTimer->GetTransform();
    // Rounded up, so 0.2 seconds still show as 1 and the 0 comes when the time is really up.
    const int seconds = CeilToInt(Timer);
    if (seconds == IntTimer)
        return digits.SetLocalScale(Lerp(digits.LocalScale(), Vec3(1), PulseSettleRate * Time::Delta()));
    IntTimer = seconds;
    digits.SetLocalScale(Vec3(PulseScale));
    lblRespawnTimer->Text = IntTimer > 0 ? Format("{0:N0}", IntTimer) : "";
    if (IntTimer <= 0) OfferFreeRespawn(true);
}

// The screen is still up in the last moments of a match that has been decided.
bool WidgetWaiting4Spawn::CanRespawn() const { return Player::Me->IsDead && !MissionManager::Me->HasEndBegun(); }

void WidgetWaiting4Spawn::btnSpawnedFree_Clicked() {
    if (!CanRespawn()) return;
    MissionManager::Me->SpawnPlayer(Player::Me->MyOnlinePlayer, true);
    GUIManager::GoToSection(SECTION::Strike);
}

void WidgetWaiting4Spawn::btnSpawnedPaid_Clicked() {
    // Tested before the gold is taken, since `btnSpawnedFree_Clicked` would otherwise turn the
    // player away after the payment.
    if (!CanRespawn()) return;
    int& gold = GameManager::Client->gold;
    if (gold < RespawnCost) return RefuseForLackOfGold();
    // The new balance is pushed with the mission's results.
    TakeAmount(gold, RespawnCost);
    ConfirmPurchase();
    btnSpawnedFree_Clicked();
}
