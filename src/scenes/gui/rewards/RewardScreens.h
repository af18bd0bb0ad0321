#pragma once

class GuiScene;

/// The daily reward, the wheel of fortune, and the gift and invite codes.
void AddRewardScreens(GuiScene& gui);

void AddWheelPopup(GuiScene& gui);
