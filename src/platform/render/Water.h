#pragma once

#include "platform/core/Roster.h"
#include "platform/render/Texture.h"

/// A sea without an edge, at its object's height.
class Water : public Roster<Water> {
public:
    Color Deep = Rgb(0x0C3A5C), Shallow = Rgb(0x2FA6A8);
    float WaveSize = 40;  ///< the units that one tile of ripples covers
    /// How shallow the sea is (red), how free of foam (green) and how much sun it gets (blue). The map is centred on
    /// the origin and repeats.
    TexturePtr Shore;
    float ShoreSize = 1;
};
