/*
 * Starts from the present name, judges the preview in lblName, and on OK sends the text of
 * lblInput and closes.
 */
#include "ui/profile/WidgetChangeName.h"

#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "platform/core/Text.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextInput.h"
#include "ui/GUIManager.h"

void WidgetChangeName::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    const std::string& name = GameManager::Client->name;
    txtInput->SetValue(name);
    lblInput->Text = name;
    lblName->Text = GUIManager::LangFix(name);
}

void WidgetChangeName::SettledDown() { txtInput->SetFocus(true); }

void WidgetChangeName::UpdateGUIInfo() {
    // Counts code points, not bytes: four Persian letters take eight bytes in UTF-8 but count as 4
    // here.
    const size_t length = ToUtf32(lblName->Text).size();
    // Separators are dropped from a name, so they and spaces alone would leave the pilot without one.
    const bool blank = Trim(GUIManager::Unmark(lblName->Text)).empty();
    btnOK->Interactive = !blank && length <= LongestName;
    lblLength->Text = Format("{0} / {1}", length, LongestName);
    lblLength->Tint = length <= LongestName ? FitsColor : TooLongColor;
}

void WidgetChangeName::btnOK_Clicked() {
    // The preview has been through LangFix for display, so the name is sent from lblInput, which
    // holds it as typed.
    PacketManager::ClientChangeName(lblInput->Text);
    GUIManager::Dismiss(GetObject());
}
