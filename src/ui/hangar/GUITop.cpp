/*
 * Refreshes the energy gauge about twice a second of scaled time instead of on each frame. Refresh
 * compares the new fill with the previous one to decide on the effect, then shows either the full
 * label or the countdown.
 */
#include "ui/hangar/GUITop.h"

#include "data/Amounts.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/GUIManager.h"

namespace {

constexpr float RefreshInterval = 0.5f;
constexpr float NoticeableChange = 0.01f;

int Capacity() { return CommonDB::EnergyCapacity(GameManager::Client->xp); }

int SecondsToNextUnit(int units) {
    const int64_t charged = int64_t{GameManager::CurrentTimeRough()} - GameManager::Client->energy_time;
    // With a recharge of 300 seconds, 2 units and 700 seconds charged, 3 * 300 - 700 leaves 200.
    // The arithmetic is 64-bit until the result is narrowed.
    return Saturated((int64_t{units} + 1) * CommonDB::EnergyRecharge - charged);
}

}  // namespace

bool GUITop::IsEnergyFull() { return CommonDB::EnergyCurrentAmount() >= Capacity(); }

void GUITop::OnFrame() {
    // Timer starts at 0, so the first frame already refreshes.
    if (Timer <= 0) {
        Timer = RefreshInterval;
        Refresh();
    }
    Timer -= Time::Delta();
}

void GUITop::Refresh() {
    const int units = CommonDB::EnergyCurrentAmount();
    // Has to be read before the next line overwrites it.
    PrevEnergyFillAmount = prgEnergy->FillAmount;
    prgEnergy->FillAmount = Clamp01(static_cast<float>(units) / static_cast<float>(Capacity()));
    // Only the first look after the bar comes back is a catch-up, whether or not it finds a change: a unit that
    // recharges later, while the bar is in sight, is announced.
    const bool catchingUp = std::exchange(JustEnabled, false);
    // A fall in energy counts as much as a rise.
    const bool moved = std::abs(prgEnergy->FillAmount - PrevEnergyFillAmount) > NoticeableChange;
    if (moved && !catchingUp) EnergyEffect->SetActive(true);

    const bool full = IsEnergyFull();
    lblFull->SetActive(full);
    lblEnergyRemainingTime->SetActive(!full);
    if (!full) lblEnergyRemainingTime->Text = GUIManager::TimeToStringEn(SecondsToNextUnit(units), "");
}

void GUITop::btnEnergy_Clicked() {
    if (!IsEnergyFull()) GUIManager::ShowPopupMessage(POPUP::FillEnergy, std::to_string(CommonDB::FillEnergyCost));
}

void GUITop::btnProfile_Clicked() { GUIManager::GoToSection(SECTION::Profile); }
