#pragma once

#include "platform/core/Math.h"

/// An off-screen picture. It takes memory only once it is used, and follows the size of the screen.
class RenderTarget {
public:
    enum class Kind {
        Plain,         ///< colour and depth
        Multisampled,  ///< colour and depth, with four samples to a pixel
        Readable,      ///< colour alone, which a shader can sample
    };

    explicit RenderTarget(Kind kind) : kind_(kind) {}
    ~RenderTarget() { Release(); }
    RenderTarget(const RenderTarget&) = delete;

    /// The framebuffer, at `Screen::Size()`.
    unsigned Framebuffer();
    /// Makes a readable target the current texture.
    void BindTexture() const;
    void Release();

private:
    void Allocate();

    Kind kind_;
    glm::ivec2 size_{0};
    unsigned framebuffer_ = 0, texture_ = 0, buffers_[2] = {};
};
