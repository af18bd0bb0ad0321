#pragma once

#include <functional>
#include <memory>

#include "platform/render/Overlay.h"

class Camera;

/// Draws frames with OpenGL ES 3.0. Make it once a context is current.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;

    /// Draws the cameras' picture at `Screen::Size()`, has `paint` fill the overlay and draws that over it, and fills
    /// the window with the whole. The painting comes once the cameras are sent, so that it is done while the device
    /// shades them.
    void Draw(Overlay& overlay, const std::function<void(Overlay&)>& paint);
    /// The window's picture, as just drawn.
    Image Capture() const;
    /// Returns once the device has finished the frame.
    void Finish() const;
    /// Of the last frame.
    int DrawCalls() const;

private:
    struct Parts;

    void DrawCamera(const Camera& camera, unsigned framebuffer);
    /// Resolves the multisampled picture into `flat`. Returns where the picture now is: `flat`, or the spare copy when
    /// the window refuses the samples.
    unsigned Resolve(unsigned samples, unsigned flat);
    void DrawOverlay(const Overlay& overlay);

    std::unique_ptr<Parts> parts_;
};
