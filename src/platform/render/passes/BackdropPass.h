#pragma once

#include "platform/render/Device.h"
#include "platform/render/View.h"

/// Draws the two things that travel with the camera and have no edge: the sea and the sky.
class BackdropPass {
public:
    explicit BackdropPass(Device& device);

    void DrawWater(const View& view);
    void DrawSky();

private:
    Device& device_;
    MeshPtr disc_, dome_;
    MaterialPtr water_, sky_;
};
