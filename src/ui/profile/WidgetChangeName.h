#pragma once

#include "ui/MenuWidget.h"

class Button;
class Label;
class TextInput;

/// The popup in which the pilot is named.
class WidgetChangeName : public MenuWidget {
public:
    static constexpr size_t LongestName = 20;

    Handle<TextInput> txtInput;
    Handle<Label> lblInput;  ///< what has been typed
    Handle<Label> lblName;   ///< the same, as the game will show it
    Handle<Label> lblLength;
    Handle<Button> btnOK;
    Color FitsColor, TooLongColor;

    void SetData(const std::string& serializedData) override;
    void SettledDown() override;
    /// Judges the previewed name; call it after every change.
    void UpdateGUIInfo() override;
    void btnOK_Clicked();
};
