#pragma once

class GuiScene;

/// The profile section with its four pages.
void AddProfileSection(GuiScene& gui);
/// The popups for the pilot's name, the privacy consent and the rating.
void AddProfilePopups(GuiScene& gui);

inline void AddProfileScreens(GuiScene& gui) {
    AddProfileSection(gui);
    AddProfilePopups(gui);
}
