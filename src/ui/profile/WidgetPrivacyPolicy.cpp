/*
 * Switches between two pages, and stores either answer under one tag before the popup closes.
 */
#include "ui/profile/WidgetPrivacyPolicy.h"

#include "data/GameDic.h"
#include "net/TarvikAnalytics.h"
#include "platform/services/Links.h"
#include "ui/GUIManager.h"

void WidgetPrivacyPolicy::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    ShowDetails(false);
}

void WidgetPrivacyPolicy::ShowDetails(bool shown) {
    objFirstPage->SetActive(!shown);
    objSecondPage->SetActive(shown);
}

void WidgetPrivacyPolicy::btnFullPrivacyPolicy_Clicked() { Links::Open(GameDic::Store.PrivacyPolicyURL); }

void WidgetPrivacyPolicy::Answer(bool consent) {
    TarvikAnalytics::SetTag("gdpr_consent", consent);
    GUIManager::Dismiss(GetObject());
    // The whole list is compared, so only data made up of the single item "spinWheel" leads on.
    // The wheel is asked for after this popup has been dismissed.
    if (widgetData == std::vector<std::string>{"spinWheel"}) GUIManager::ShowPopupMessage(POPUP::Spinwheel);
}
