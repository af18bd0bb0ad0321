/*
 * Gives a refused and a completed purchase their sounds and follow-ups, and refreshes the open
 * screens.
 */
#include "ui/common/Purchases.h"

#include "net/Toast.h"
#include "platform/audio/Audio.h"
#include "ui/GUIManager.h"

void RefuseForLackOfGold() {
    Audio::PlayInterface("ui_denied");
    Toast(Dic::not_enough_gold);
}

void ConfirmPurchase() {
    Audio::PlayInterface("ui_buy");
    GUIManager::UpdateGUIGold();
}

void RefreshCurrentScreens() {
    // Either pointer may be null, in which case that screen is skipped.
    if (const auto* section = GUIManager::CurrentSection) section->SectionWidget->UpdateGUIInfo();
    if (const auto* subSection = GUIManager::CurrentSubSection) subSection->SubSectionWidget->UpdateGUIInfo();
}
