#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/Log.h"

Texture::Texture(Image image, Options options) : image_(std::move(image)), options_(options) {}

Texture::Texture(CompactImage image) : compact_(std::move(image)), options_{.Mipmaps = true} {
    image_.Width = compact_.Levels.at(0).Width;
    image_.Height = compact_.Levels[0].Height;
}

TexturePtr Texture::Named(const std::string& asset) {
    static std::map<std::string, std::weak_ptr<Texture>> library;
    TexturePtr texture = library[asset].lock();
    if (!texture) {
        texture = std::make_shared<Texture>(Image(1, 1, 255), Options{.Repeat = true, .Mipmaps = true});
        texture->unread_ = asset;
        library[asset] = texture;
    }
    return texture;
}

const Image& Texture::Loaded() const {
    if (unread_.empty()) return image_;
    Guarded(unread_, [this] { image_ = Image::Load(unread_); });
    image_.Premultiply();
    unread_.clear();
    return image_;
}

Texture::~Texture() {
    if (name_) glDeleteTextures(1, &name_);
}

void Texture::Paste(const Image& patch, int x, int y) {
    for (int row = 0; row < patch.Height; ++row) std::copy_n(patch.At(0, row), patch.Width * 4, image_.At(x, y + row));
    dirtyTop_ = dirtyBottom_ > dirtyTop_ ? std::min(dirtyTop_, y) : y;
    dirtyBottom_ = std::max(dirtyBottom_, y + patch.Height);
}

void Texture::Bind() {
    const bool fresh = name_ == 0;
    if (fresh) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (fresh) {
        Upload();
    } else if (dirtyBottom_ > dirtyTop_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyTop_, Width(), dirtyBottom_ - dirtyTop_, GL_RGBA, GL_UNSIGNED_BYTE,
                        image_.At(0, dirtyTop_));
    }
    dirtyTop_ = dirtyBottom_ = 0;
}

void Texture::Upload() {
    const GLint wrap = options_.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options_.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    if (compact_.Levels.empty()) {
        const Image& image = Loaded();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
        if (options_.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        if (!options_.Editable) image_.Pixels = std::vector<uint8_t>();
        return;
    }
    const auto levels = std::exchange(compact_.Levels, {});
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGB565, Width(), Height());
    for (int i = 0; i < std::ssize(levels); ++i)
        glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, levels[i].Width, levels[i].Height, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                        levels[i].Pixels.data());
}
