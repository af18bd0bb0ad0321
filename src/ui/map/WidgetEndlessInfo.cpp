/*
 * Fills the card of a selected mission and starts or unlocks that mission. It works on the map
 * screen as it goes: SetData puts the shared indicator on the icon and turns the icons' effects
 * off, each frame closes the indicator in step with the card and slides the map until the icon is
 * uncovered, and Hide turns the effects on again.
 */
#include "ui/map/WidgetEndlessInfo.h"

#include "data/GameDic.h"
#include "game/MissionManager.h"
#include "net/PacketManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/GUIManager.h"
#include "ui/common/PriceLabel.h"
#include "ui/common/Purchases.h"
#include "ui/map/GUIMissionButton.h"
#include "ui/map/GUIMissionIndicator.h"
#include "ui/map/MissionAccess.h"
#include "ui/map/WidgetEndlessSelectMission.h"

namespace {

constexpr float GlideRate = 9;  ///< per second

WidgetEndlessSelectMission& Map() { return *GUIManager::Me->Endless; }

}  // namespace

void WidgetEndlessInfo::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    MissionNo = DataInt(0);
    const auto coordinate = [this](size_t field) { return ParseFloat(widgetData.at(field)).value(); };
    Map().MissionIndicator->GetTransform().SetLocalPosition({coordinate(1), coordinate(2), 0});

    const auto& mission = CommonDB::Missions.at(MissionNo);
    lblOperationName->Text = mission.Name;
    texSplash->SpriteName = Map().MissionButtons.at(MissionNo)->SplashTexture;
    prgsOperationPrize->SetValue(mission.Stars);
    lblUnlockSooner->Text = Format(GameDic::tr(Dic::unlock_sooner), mission.Score);
    lblUnlockGoldAmount->ShowPrice(mission.Cost, GameManager::Client->gold);
    Map().ShowEffects(false);
    UpdateGUIInfo();
}

// Exactly one of the two buttons shows. Timed updates repeat this, so a mission that opens while
// the card is up swaps them.
void WidgetEndlessInfo::UpdateGUIInfo() {
    const bool open = IsMissionOpen(MissionNo);
    btnStartOperation->SetActive(open);
    objOpen->SetActive(open);
    btnUnlockSooner->SetActive(!open);
    objLocked->SetActive(!open);
}

void WidgetEndlessInfo::Hide() {
    MenuWidget::Hide();
    Map().ShowEffects(true);
}

void WidgetEndlessInfo::OnScreenFrame() {
    if (UpdateOnSecond) UpdateGUIInfo();
    Map().MissionIndicator->SetPercent(ShowPercent);
    if (IsOpen()) UncoverIcon();
}

void WidgetEndlessInfo::UncoverIcon() {
    // MoveIranMap only changes anchors, so the layout is brought up to date before the icon's
    // place is read.
    Map().IranMap->Layout();
    const Vec2 icon = Canvas::ToScreen(Map().MissionIndicator->GetTransform().Position());
    const Rect clear = ClearArea->ScreenRect();
    // At 60 frames a second this covers 0.15 of the remaining way per frame. The cap keeps a long
    // frame from overshooting.
    const float share = std::min(1.0f, GlideRate * Time::UnscaledDelta());
    // An icon already in the clear area clamps to itself and moves nothing. One 200 points too far
    // right shifts the map 30 to the left at a share of 0.15.
    Map().MoveIranMap((glm::clamp(icon, clear.Min, clear.Max) - icon) * share);
}

void WidgetEndlessInfo::btnStartMission_Clicked() {
    PacketManager::MissionStart();
    btnClose_Clicked();
    GUIManager::GoToSection(SECTION::LoadScene, Format("{0}#{1}", MissionManager::EndlessOperation, MissionNo));
}

void WidgetEndlessInfo::btnUnlockSooner_Clicked() {
    if (GameManager::Client->gold < CommonDB::Missions.at(MissionNo).Cost) {
        RefuseForLackOfGold();
        return btnClose_Clicked();
    }
    PacketManager::MissionUnlock(MissionNo);
    ConfirmPurchase();
    UpdateGUIInfo();
    // The list's rows hold their own lock icons, so they are refreshed along with the card.
    Map().UpdateGUIInfo();
}

void WidgetEndlessInfo::btnClose_Clicked() { GUIManager::Dismiss(GetObject()); }
