/*
 * Sets the listener's volume to 1 or 0 whenever the base class applies its setting.
 */
#pragma once

#include "platform/audio/AudioListener.h"
#include "ui/settings/GUIOnOffToggle.h"

/// Switches all sound.
class GUIOnOffAudio : public GUIOnOffToggle {
private:
    void SetON() override { AudioListener::Volume = 1; }
    void SetOFF() override { AudioListener::Volume = 0; }
};
