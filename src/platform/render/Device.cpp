/*
 * Sets the OpenGL state for materials and draws meshes and per-frame triangles, the latter through
 * one shared vertex array and its two buffers. Every draw is counted, and enough indices together
 * cause a flush, with fences limiting how many batches wait. A context must be current for the
 * object's whole life.
 */
#include "platform/render/Device.h"

#include <GLES3/gl3.h>

#include <utility>

#include "platform/core/Screen.h"

namespace {

constexpr size_t MostIndicesHeld = 3 * 6000;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

// Each triangle joins the first vertex to two neighbours: `first` 4 and `count` 4 give 4, 5, 6 and
// 4, 6, 7. Fewer than three vertices add nothing.
void Device::Stream::AddFan(uint32_t first, uint32_t count) {
    for (uint32_t last = first + 2; last < first + count; ++last)
        Indices.insert(Indices.end(), {first, last - 1, last});
}

Device::Device() {
    using Vertex = Stream::Vertex;
    glGenVertexArrays(1, &layout_);
    glGenBuffers(2, buffers_);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    // The vertex array remembers this binding and the attributes, so later calls need only bind
    // `layout_` to get them back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    DescribeAttribute(VertexAttribute::Position, sizeof(Vertex), offsetof(Vertex, Position));
    DescribeAttribute(VertexAttribute::Uv, sizeof(Vertex), offsetof(Vertex, Uv));
    DescribeAttribute(VertexAttribute::Tint, sizeof(Vertex), offsetof(Vertex, Tint));
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Device::~Device() {
    for (void* fence : handedOver_) glDeleteSync(static_cast<GLsync>(fence));
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(2, buffers_);
}

const Shader& Device::ShaderOf(const Material& material) {
    // A change of quality drops every shader, so a reference from an earlier call must not be kept
    // across it.
    if (std::exchange(quality_, Screen::Quality) != Screen::Quality) shaders_.clear();
    return shaders_.try_emplace(material.Shader, material.Shader, quality_).first->second;
}

const Shader& Device::Use(const Material& material) {
    Switch(GL_BLEND, material.Blend != BlendMode::Opaque);
    if (material.Blend == BlendMode::Multiply)
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
    else
        glBlendFunc(GL_ONE, material.Blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, !material.TwoSided);
    Switch(GL_DEPTH_TEST, material.DepthTest);
    // Blended surfaces are still tested against the depth but do not write it. `glClear` obeys
    // this mask too, so it must be on before the depth is cleared.
    glDepthMask(material.Blend == BlendMode::Opaque);
    const Shader& shader = ShaderOf(material);
    shader.Use(material, blank_);
    return shader;
}

void Device::Draw(Mesh& mesh) {
    mesh.Draw();
    Count(mesh.Data().Indices.size());
}

void Device::Draw(const Stream& stream) {
    Upload(stream.Vertices);
    DrawUploaded(stream.Indices);
}

void Device::Upload(const std::vector<Stream::Vertex>& vertices) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Stream::Vertex), vertices.data(), GL_STREAM_DRAW);
}

// The index buffer is reached through `layout_`, so no other vertex array may be bound since
// `Upload`.
void Device::DrawUploaded(std::span<const uint32_t> indices) {
    if (indices.empty()) return;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    Count(indices.size());
}

void Device::HandOver() {
    // With two batches waiting the threads have enough to do. A longer queue also costs memory: the driver keeps each
    // place in it, with the pictures that it last drew from.
    const auto older = static_cast<GLsync>(handedOver_[0]);
    // A timeout of 0 only asks and never blocks. On this return `indicesHeld_` keeps its value, so
    // the next draw tries again.
    if (older && glClientWaitSync(older, 0, 0) == GL_TIMEOUT_EXPIRED) return;
    glDeleteSync(older);
    // The newer fence moves to the front and a fresh one takes its place. The flush must follow,
    // or the new fence might never be reached.
    handedOver_[0] = std::exchange(handedOver_[1], glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    indicesHeld_ = 0;
}

void Device::Count(size_t indices) {
    ++DrawCalls;
    // Exactly 6000 triangles, or 18000 indices, are still held; the next one hands them over.
    if ((indicesHeld_ += indices) > MostIndicesHeld) HandOver();
}
