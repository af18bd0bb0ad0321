#pragma once

#include <future>

#include "platform/render/Device.h"
#include "platform/render/Speck.h"
#include "platform/render/View.h"
#include "platform/render/Worker.h"

class Billboard;
class Trail;

/// Draws every particle, billboard and trail of a view in one call, far to near.
class SpeckPass {
public:
    explicit SpeckPass(Device& device);
    ~SpeckPass();
    SpeckPass(const SpeckPass&) = delete;
    SpeckPass& operator=(const SpeckPass&) = delete;

    /// Starts laying out the view's specks on the worker; `Draw` waits for it.
    void Prepare(const View& view, Worker& worker);
    void Draw();

private:
    /// A convex run of the stream's vertices.
    struct Shape {
        float Depth;
        uint32_t First, Count;
    };

    void LayOut(const View& view);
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
    std::future<void> laidOut_;
};
