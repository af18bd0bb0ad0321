/*
 * Shows the stored gift code in capitals, and on redeeming closes itself before it opens the popup
 * where the code is typed.
 */
#include "ui/rewards/WidgetGiftCodePopup.h"

#include "data/CommonDB.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "ui/GUIManager.h"

void WidgetGiftCodePopup::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    lblCode->Text = ToUpper(CommonDB::GiftCode);
}

void WidgetGiftCodePopup::btnRedeem_Clicked() {
    GUIManager::Dismiss(GetObject());
    GUIManager::ShowPopupMessage(POPUP::GiftCode);
}
