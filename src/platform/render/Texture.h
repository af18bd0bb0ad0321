#pragma once

#include <memory>

#include "platform/render/CompactImage.h"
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
    /// Clamped, with mipmaps.
    explicit Texture(CompactImage image);
    /// A baked picture by its path, such as "pictures/cockpit.png": repeating, with mipmaps, and premultiplied. It is
    /// read when first needed and shared for as long as anyone holds it. A missing file is a fault and shows white.
    static std::shared_ptr<Texture> Named(const std::string& asset);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return Loaded().Width; }
    int Height() const { return Loaded().Height; }
    /// Overwrites a part of an editable texture.
    void Paste(const Image& patch, int x, int y);

    /// Makes it the current texture of the active unit. For the renderer.
    void Bind();

private:
    const Image& Loaded() const;
    void Upload();

    mutable std::string unread_;
    mutable Image image_;
    CompactImage compact_;
    Options options_;
    unsigned name_ = 0;
    int dirtyTop_ = 0, dirtyBottom_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;
