#pragma once

#include <memory>

#include "platform/render/Image.h"

/// A picture for the renderer. It can be made without a graphics device; it is uploaded when first drawn.
/// Texture coordinate (0, 0) is the image's top left corner.
class Texture {
public:
    struct Options {
        bool Repeat = false;
        bool Mipmaps = false;
        bool Editable = false;  ///< keeps the pixels after the upload, for `Paste`
    };

    Texture(Image image, Options options);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return image_.Width; }
    int Height() const { return image_.Height; }
    /// Overwrites a part of an editable texture.
    void Paste(const Image& patch, int x, int y);

    /// Makes it the current texture of the active unit. For the renderer.
    void Bind();

private:
    Image image_;
    Options options_;
    unsigned name_ = 0;
    int dirtyTop_ = 0, dirtyBottom_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;
