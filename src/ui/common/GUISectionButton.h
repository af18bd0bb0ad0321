#pragma once

#include "ui/GUIManager.h"

/// A button's way to a fixed section.
class GUISectionButton : public Component {
public:
    SECTION CorrespondingSection = SECTION::Home;

    void GoToCorrespondingSection() { GUIManager::GoToSection(CorrespondingSection); }
};
