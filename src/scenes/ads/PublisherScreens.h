#pragma once

class GuiScene;

/// Adds the about panel, the start-up notice, the input mask, the dialog and the video-ad waiting overlay.
void AddPublisherScreens(GuiScene& gui);
