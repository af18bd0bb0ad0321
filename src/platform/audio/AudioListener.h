#pragma once

#include "platform/core/Roster.h"

/// The ears by which spatial sounds are heard. Without a running one they are heard from the origin.
class AudioListener : public Roster<AudioListener> {
public:
    /// Scales everything that is heard.
    static inline float Volume = 1;
};
