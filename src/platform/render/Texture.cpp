/*
 * Keeps pixels in memory until a texture is first bound, then hands them to GL and lets them go.
 * Named textures are shared through a library and read from their asset only at that first bind.
 * EndFrame() frees the GL copies of those drawn longest ago once the budget is passed, and the
 * next Bind() loads them again.
 */
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/Graphics.h"

namespace {

/// A little more than a full fight draws.
constexpr int NamedPixelBudget = 8'000'000;

// Weak, so that the library keeps no texture alive; Named() refills an entry that has expired.
std::map<std::string, std::weak_ptr<Texture>> library;
uint64_t frame = 1;

}  // namespace

Texture::Texture(Image image, Options options)
    : width_(image.Width), height_(image.Height), options_(options), image_(std::move(image)) {}

Texture::Texture(CompactImage image)
    : width_(image.Levels.at(0).Width),
      height_(image.Levels.at(0).Height),
      options_{.Mipmaps = true},
      compact_(std::move(image)) {}

TexturePtr Texture::Named(const std::string& asset) {
    TexturePtr texture = library[asset].lock();
    if (!texture) {
        library[asset] = texture = std::make_shared<Texture>(Image(), Options{.Repeat = true, .Mipmaps = true});
        texture->asset_ = asset;
    }
    return texture;
}

Texture::~Texture() {
    if (name_) glDeleteTextures(1, &name_);
}

Texture& Texture::Read() {
    // A width above zero means that the picture has been read.
    if (asset_.empty() || width_ > 0) return *this;
    // This single pixel stays if loading throws, as the assignment below is then never made.
    image_ = Image(1, 1, 255);
    Guarded(asset_, [this] { image_ = Image::Load(asset_); });
    image_.Premultiply();
    width_ = image_.Width, height_ = image_.Height;
    return *this;
}

void Texture::Paste(Image patch, int x, int y) {
    // Without a renderer no Bind() would empty the queue, so nothing is queued.
    if (Graphics::Available) patches_.push_back({std::move(patch), x, y});
}

void Texture::Bind() {
    lastDrawn_ = frame;
    const bool fresh = name_ == 0;
    if (fresh) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (fresh) Read().Upload();
    // Patches come after the upload, which would overwrite them, and in the order pasted, so a
    // later one covers an earlier.
    for (const auto& [picture, x, y] : patches_)
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                        picture.Pixels.data());
    patches_.clear();
}

void Texture::Upload() {
    const GLint wrap = options_.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options_.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Rows of 16-bit pixels may end off a 4-byte boundary: 3 pixels take 6 bytes, where the
    // default alignment would expect 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    if (compact_.Levels.empty()) {
        // The pixels are freed on return. Only a named texture can get them back, from its asset,
        // which is why EndFrame() looks at the library alone.
        const Image image = std::exchange(image_, {});
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.Pixels.empty() ? nullptr : image.Pixels.data());
        if (options_.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    const auto levels = std::exchange(compact_.Levels, {});
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGB565, width_, height_);
    for (int i = 0; i < std::ssize(levels); ++i)
        glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, levels[i].Width, levels[i].Height, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                        levels[i].Pixels.data());
}

void Texture::EndFrame() {
    std::vector<TexturePtr> loaded;
    for (const auto& [asset, entry] : library)
        if (TexturePtr texture = entry.lock(); texture && texture->name_) loaded.push_back(std::move(texture));
    std::ranges::sort(loaded, std::greater(), &Texture::lastDrawn_);

    int pixels = 0;
    for (const TexturePtr& texture : loaded) {
        pixels += texture->width_ * texture->height_;
        // Most recently drawn come first. Three older textures of 3 million pixels add up to 3, 6
        // and 9 million, so the third goes. Those drawn this frame stay even beyond the budget,
        // but still count towards it.
        if (pixels <= NamedPixelBudget || texture->lastDrawn_ == frame) continue;
        glDeleteTextures(1, &texture->name_);
        texture->name_ = 0;
        // Zero sends the next Bind() through Read() again.
        texture->width_ = texture->height_ = 0;
    }
    ++frame;
}
