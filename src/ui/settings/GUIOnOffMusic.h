/*
 * Applies a stored switch to the music, with MaxMusicVolume as its loudness when on.
 */
#pragma once

#include "ui/settings/GUIOnOffToggle.h"

/// Switches the music.
class GUIOnOffMusic : public GUIOnOffToggle {
public:
    float MaxMusicVolume = 1;

private:
    void SetON() override;
    void SetOFF() override;
};
