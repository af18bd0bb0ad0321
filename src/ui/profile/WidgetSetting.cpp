/*
 * Builds the grid of avatar cells once in OnStart, then shows one of four pages at a time through
 * ShowPage. SetData picks the first page and refreshes the account codes, which are then read
 * again as the section stays open. Changes of name or avatar and the restoring of an account are
 * handed to other popups or to PacketManager.
 */
#include "ui/profile/WidgetSetting.h"

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "net/PacketManager.h"
#include "net/Toast.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/common/GUIAvatar.h"

namespace {

std::string AvatarSprite(int avatar) { return Format(GameDic::tr(Dic::pilot_av), avatar); }

}  // namespace

void WidgetSetting::OnStart() {
    for (int index = 0; index < CommonDB::AvatarCount; ++index) {
        GUIAvatar& cell = SampleSmallAvatar.CloneUnder(*AvatarGrid);
        // Cells run left to right, and rows go downwards because y is negated. With Collumn at 4,
        // index 6 lands in column 2 of row 1, an offset of (2, -1) times SmallAvatarDist.
        const Vec2 offset = SmallAvatarDist * Vec2(index % Collumn, -(index / Collumn));
        cell.GetTransform().SetLocalPosition(cell.GetTransform().LocalPosition() + Vec3(offset, 0));
        cell.MyIndex = static_cast<uint8_t>(index);
        cell.Portrait->SpriteName = AvatarSprite(index);
        SmallAvatars.push_back(cell);
    }
}

void WidgetSetting::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    serializedData == SettingsPage ? btnSettings_Clicked() : btnProfile_Clicked();
    ShowCodes();
    // The profile may have arrived before there were cells to put the frame on.
    GUIManager::UpdatePlayerAvatar();
}

void WidgetSetting::ShowCodes() {
    lblUserIDSave->Text = GameClient::MainUsername();
    lblUserID->Text = GameClient::ClientNoToInvID(GameClient::MainNo());
    lblEarlierCode->Text = GameClient::EarlierUsername();
    // The earlier code and btnCodeDone are never switched on together: an empty code shows the
    // button, any other shows the code.
    objEarlierCode->SetActive(!lblEarlierCode->Text.empty());
    btnCodeDone->SetActive(lblEarlierCode->Text.empty());
}

void WidgetSetting::ShowAvatar(int avatar) {
    icnAvatarBig->SpriteName = AvatarSprite(avatar);
    // Without cells the modulo below would divide by zero, so only the big portrait changes.
    if (SmallAvatars.empty()) return;
    // The number wraps round the grid: with 10 cells, avatar 12 puts the frame on cell 2.
    const GUIAvatar& cell = *SmallAvatars[static_cast<size_t>(avatar) % SmallAvatars.size()];
    icnAvatarBack->GetTransform().SetLocalPosition(cell.GetTransform().LocalPosition());
}

void WidgetSetting::ShowPage(const Widget& page, const Button* tab) {
    for (Widget* each : {contProfile.Get(), contSetting.Get(), contAvatar.Get(), contSaveRestore.Get()})
        each->SetActive(each == &page);
    objTabs->SetActive(tab != nullptr);
    // A page without a tab leaves the marker where it was, under a hidden bar.
    if (!tab) return;
    Vec3 marker = icnArrow->GetTransform().LocalPosition();
    marker.x = tab->GetTransform().LocalPosition().x;
    icnArrow->GetTransform().SetLocalPosition(marker);
}

void WidgetSetting::btnChangeName_Clicked() { GUIManager::ShowPopupMessage(POPUP::ChangeName); }

void WidgetSetting::btnGiftCode_Clicked() { GUIManager::ShowPopupMessage(POPUP::GiftCode); }

void WidgetSetting::btnInviteFriend_Clicked() { GUIManager::ShowPopupMessage(POPUP::InviteCode); }

void WidgetSetting::btnChangeAvatar_Clicked(int newAvatarIdx) { PacketManager::ClientChangeAvatar(newAvatarIdx); }

void WidgetSetting::btnManualRecovery_Clicked() {
    // Text that cannot be read as a number and a password ends in a toast, and no request is sent.
    const auto code = GameClient::ReadRestoreCode(lblUserIDRestore->Text);
    if (!code) return Toast(Dic::restore_incorrect_id);
    PacketManager::ClientRestore(code->Number, code->Password);
}
