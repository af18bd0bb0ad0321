#pragma once

#include "platform/render/Device.h"
#include "platform/render/View.h"

/// Draws the two things that travel with the camera and have no edge: the sea and the sky.
class BackdropPass {
public:
    explicit BackdropPass(Device& device);

    void DrawWater(const View& view);
    void DrawUpperSky();
    /// The haze that shows below the horizon wherever there is neither land nor sea.
    void DrawLowerSky();

private:
    Device& device_;
    MeshPtr disc_, dome_, bowl_;
    MaterialPtr water_, sky_, haze_;
};
