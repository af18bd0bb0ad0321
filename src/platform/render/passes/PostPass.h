#pragma once

#include "platform/render/Device.h"
#include "platform/render/RenderTarget.h"

/// Works on the picture that has been drawn into a framebuffer.
class PostPass {
public:
    /// `copy` is a readable target that it may overwrite.
    PostPass(Device& device, RenderTarget& copy) : device_(device), copy_(copy) {}

    /// Runs a camera's post material over the whole picture.
    void Apply(Material material, unsigned framebuffer);
    /// Softens the stair steps inside some screen rectangles, for a small part of what multisampling costs.
    void SmoothEdges(const std::vector<Rect>& areas, unsigned framebuffer);

private:
    void CopyPicture(unsigned framebuffer, Rect area);
    void AddRectangle(Rect area);
    void DrawRectangles(Material material);

    Device& device_;
    RenderTarget& copy_;
    Device::Stream stream_;
};
