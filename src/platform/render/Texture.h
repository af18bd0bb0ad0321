#pragma once

#include <memory>
#include <string>

#include "platform/render/CompactImage.h"
#include "platform/render/Image.h"

/// A picture for the renderer. It can be made without a graphics device; it is uploaded when first drawn, and the
/// device then has the only copy. Texture coordinate (0, 0) is the image's top left corner.
class Texture {
public:
    struct Options {
        bool Repeat = false;
        bool Mipmaps = false;
    };

    Texture(Image image, Options options);
    /// Clamped, with mipmaps.
    explicit Texture(CompactImage image);
    /// A page to `Paste` into; what lies between the patches is undefined.
    Texture(int width, int height) : width_(width), height_(height) {}
    /// A baked picture by its path, such as "pictures/cockpit.png": repeating, with mipmaps, and premultiplied. It is
    /// read when first needed and shared for as long as anyone holds it. A missing file is a fault and shows white.
    static std::shared_ptr<Texture> Named(const std::string& asset);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() { return Read().width_; }
    int Height() { return Read().height_; }
    void Paste(Image patch, int x, int y);

    // For the renderer.
    /// Makes it the current texture of the active unit.
    void Bind();
    /// While the named pictures take more than their share of memory, unloads those that have gone longest undrawn.
    /// They are read again when they are next needed.
    static void EndFrame();

private:
    struct Patch {
        Image Picture;
        int X, Y;
    };

    Texture& Read();
    void Upload();

    std::string asset_;
    int width_ = 0, height_ = 0;
    Options options_;
    // What waits to be uploaded.
    Image image_;
    CompactImage compact_;
    std::vector<Patch> patches_;

    unsigned name_ = 0;
    uint64_t lastDrawn_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;
