#pragma once

#include "platform/render/Device.h"
#include "platform/render/View.h"
#include "platform/render/passes/LandPass.h"

/// Draws the two things that travel with the camera and have no edge: the sea and the sky.
class BackdropPass {
public:
    explicit BackdropPass(Device& device);

    /// Leaves out the sea where the land that is drawn stands above it.
    void DrawWater(const View& view, const LandPass& land);
    void DrawUpperSky();
    /// The haze just below the horizon, where land and sea have ended, and below it the plain haze, which the sea
    /// hides when the eye is low over it. It comes after the sea.
    void DrawLowerSky();

private:
    Device& device_;
    MeshData disc_;
    Device::Stream drawnDisc_;
    MeshPtr dome_, band_, plainHaze_, square_;
    /// Whether this view's sea covers all that lies below the haze's band.
    bool seaBelowBand_ = false;
    MaterialPtr water_, sky_, haze_, sun_;
};
