/*
 * Shows the whole data string as its message, then starts hiding at once.
 */
#include "ui/common/WidgetToast.h"

#include "platform/widgets/Label.h"

void WidgetToast::Show(float delay, const std::string& serializedData) {
    MenuWidget::Show(delay, serializedData);
    lblMainText->Text = serializedData;
    Hide();
}
