#pragma once

#include "platform/core/Component.h"

/// The ears by which spatial sounds are heard. They go on hearing when the camera that carries them is switched off.
class AudioListener : public Component {
public:
    /// The one that woke last. Without one, sounds are heard from the origin.
    static inline Handle<AudioListener> Current;
    /// Scales everything that is heard.
    static inline float Volume = 1;

private:
    void OnWake() override { Current = this; }
};
