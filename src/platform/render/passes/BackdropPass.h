#pragma once

#include "platform/render/Device.h"
#include "platform/render/View.h"

/// Draws the two things that travel with the camera and have no edge: the sea and the sky.
class BackdropPass {
public:
    explicit BackdropPass(Device& device);

    void DrawWater(const View& view);
    void DrawUpperSky();
    /// The haze just below the horizon, where land and sea have ended. Further down the picture is cleared to it.
    void DrawLowerSky();

private:
    Device& device_;
    MeshPtr disc_, dome_, band_, square_;
    MaterialPtr water_, sky_, haze_, sun_;
};
