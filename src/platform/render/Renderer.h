#pragma once

#include "platform/render/Overlay.h"

/// Draws frames with OpenGL ES 3.0. Make it once a context is current.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;

    /// Draws the cameras' picture and the overlay at `Screen::Size()`, and fills the window with it.
    void Draw(const Overlay& overlay);
    /// The window's picture, as just drawn.
    Image Capture() const;
    /// Returns once the device has finished the frame.
    void Finish() const;
    int DrawCalls() const { return drawCalls_; }

private:
    void BindTarget();
    void DrawOverlay(const Overlay& overlay);

    unsigned program_ = 0, vertexArray_ = 0, vertexBuffer_ = 0;
    unsigned framebuffer_ = 0, colorBuffer_ = 0;
    glm::ivec2 framebufferSize_{0};
    int drawCalls_ = 0;
};
