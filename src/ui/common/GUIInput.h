#pragma once

#include "platform/widgets/TextInput.h"
#include "ui/GUIManager.h"

/// Previews what is typed into its object's field as the game will show it.
class GUIInput : public Component {
public:
    Handle<Label> ShowLable;

    void ShowText() { ShowLable->Text = GUIManager::LangFix(GetComponent<TextInput>()->Value()); }
};
