#pragma once

#include "platform/core/Roster.h"
#include "platform/render/Speck.h"

/// One lasting particle at its object: a tracer, a glow, a muzzle flash. It costs no draw call of its own.
class Billboard : public Roster<Billboard> {
public:
    ParticleShape Shape = ParticleShape::Glow;
    unsigned Variant = 0;
    Color Tint = White;
    float Additive = 1;  ///< 0 covers what is behind, 1 only adds light
    float Size = 1;      ///< its width, times the object's x scale
    /// Stretches it this far along the object's z, centred on the object. Unstretched, it turns with the object's roll.
    float Length = 0;
    /// The least width as a fraction of the screen's height, so that it shows from afar.
    float MinScreenSize = 0;
};
