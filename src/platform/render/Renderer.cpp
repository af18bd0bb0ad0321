#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>

#include "platform/core/Screen.h"

namespace {

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
uniform vec2 screenSize;
out vec2 vUv;
flat out vec4 vTint;
void main() { vUv = uv; vTint = tint; gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0); })";

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 vUv;
flat in vec4 vTint;
out vec4 color;
void main() { color = texture(picture, vUv) * vTint; })";

bool IsScaled() { return Screen::Height() != Screen::DeviceSize().y; }

}  // namespace

Renderer::Renderer() {
    program_ = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program_);

    using Vertex = Overlay::Vertex;
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, Position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, Uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, Tint)));
    for (int attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
}

Renderer::~Renderer() { glDeleteProgram(program_); }

void Renderer::BindTarget() {
    const glm::ivec2 size(Screen::Size());
    glBindFramebuffer(GL_FRAMEBUFFER, IsScaled() ? framebuffer_ : 0);
    if (IsScaled() && framebufferSize_ != size) {
        framebufferSize_ = size;
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    }
    glViewport(0, 0, size.x, size.y);
}

void Renderer::Draw(const Overlay& overlay) {
    drawCalls_ = 0;
    BindTarget();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawOverlay(overlay);
    if (!IsScaled()) return;
    const glm::ivec2 window = Screen::DeviceSize();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), 0, 0, window.x, window.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::DrawOverlay(const Overlay& overlay) {
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "screenSize"), Screen::Size().x, Screen::Size().y);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, overlay.Vertices.size() * sizeof(Overlay::Vertex), overlay.Vertices.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const Overlay::Batch& batch : overlay.Batches) {
        const glm::ivec2 low(glm::round(batch.Clip.Min)), high(glm::round(batch.Clip.Max));
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        batch.Picture->Bind();
        glDrawArrays(GL_TRIANGLES, batch.First, batch.Count);
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
}

Image Renderer::Capture() const {
    const glm::ivec2 size = Screen::DeviceSize();
    Image upsideDown(size.x, size.y), image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.Pixels.data());
    for (int y = 0; y < size.y; ++y) std::copy_n(upsideDown.At(0, size.y - 1 - y), size.x * 4, image.At(0, y));
    for (size_t alpha = 3; alpha < image.Pixels.size(); alpha += 4) image.Pixels[alpha] = 255;
    return image;
}

void Renderer::Finish() const { glFinish(); }
