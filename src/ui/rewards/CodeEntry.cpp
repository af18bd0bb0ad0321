/*
 * Clears the field on opening, and hands the typed code to derived popups in one normal form.
 */
#include "ui/rewards/CodeEntry.h"

#include "platform/core/Text.h"
#include "platform/widgets/TextInput.h"

void CodeEntry::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    lblInput->SetValue("");
}

std::string CodeEntry::TypedCode() const {
    std::string code = lblInput->Value();
    // Removes breaks inside the text too, which Trim would leave: "AB\nCD " becomes "abcd".
    std::erase_if(code, [](char c) { return c == '\n' || c == '\r'; });
    return ToLower(Trim(code));
}
