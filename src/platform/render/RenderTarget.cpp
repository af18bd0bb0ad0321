/*
 * Keeps GL storage in step with the screen. Framebuffer() compares the remembered size with the
 * current one and, when they differ, frees everything and builds it anew. Building changes the
 * framebuffer binding, so callers bind what they need after asking.
 */
#include "platform/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include "platform/core/Screen.h"

namespace {

constexpr int Samples = 4;

/// The window's own layout, with or without alpha: multisampled pixels can only be resolved into a picture that keeps
/// them as they are kept.
GLenum WindowFormat() {
    GLint alpha = 0;
    // GL_BACK can be queried only on the window's framebuffer, so this must run before Allocate()
    // binds its own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

unsigned RenderTarget::Framebuffer() {
    if (size_ != glm::ivec2(Screen::Size())) Allocate();
    return framebuffer_;
}

void RenderTarget::BindTexture() const { glBindTexture(GL_TEXTURE_2D, texture_); }

void RenderTarget::Allocate() {
    Release();
    size_ = Screen::Size();
    const GLenum format = WindowFormat();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (kind_ == Kind::Readable) {
        glGenTextures(1, &texture_);
        BindTexture();
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size_.x, size_.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        return;
    }
    glGenRenderbuffers(2, buffers_);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples gives ordinary storage. Colour and depth share the count, as a framebuffer
        // with mixed counts is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind_ == Kind::Multisampled ? Samples : 0, format, size_.x,
                                         size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers_[0], format, GL_COLOR_ATTACHMENT0);
    attach(buffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::Release() {
    if (!framebuffer_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    // GL ignores the name 0, so each kind can pass the objects it never made.
    glDeleteTextures(1, &texture_);
    glDeleteRenderbuffers(2, buffers_);
    framebuffer_ = texture_ = buffers_[0] = buffers_[1] = 0;
    // Forgetting the size makes the next Framebuffer() allocate again; otherwise it would return
    // 0, which is the window.
    size_ = {0, 0};
}
