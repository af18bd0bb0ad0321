#pragma once

#include "platform/render/Device.h"
#include "platform/render/Speck.h"
#include "platform/render/View.h"

class Billboard;
class Trail;

/// Draws every particle, billboard and trail of a view in one call, far to near.
class SpeckPass {
public:
    explicit SpeckPass(Device& device);

    void Draw(const View& view);

private:
    /// A convex run of the stream's vertices.
    struct Shape {
        float Depth;
        uint32_t First, Count;
    };

    void Gather(const View& view);
    /// The size on the screen at which specks must have faded out for the frame to keep to its pixel budget.
    float LargestAffordable(const View& view) const;
    void AddSpeck(const Speck& speck, const View& view, float largest);
    void AddTrail(const Trail& trail, const View& view);

    Device& device_;
    MaterialPtr material_;
    std::vector<Speck> specks_;
    std::vector<Shape> shapes_;
    Device::Stream stream_;
};
