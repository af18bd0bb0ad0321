#pragma once

#include <map>
#include <span>

#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"

/// What the passes draw with: it compiles shaders as they are first used, sets a material's state and counts the calls.
class Device {
public:
    /// Triangles that are made anew for each frame.
    class Stream {
    public:
        struct Vertex {
            Vec3 Position;
            Vec2 Uv;
            glm::u8vec4 Tint;
        };

        std::vector<Vertex> Vertices;
        std::vector<uint32_t> Indices;

        void Clear() { Vertices.clear(), Indices.clear(); }
        uint32_t Count() const { return static_cast<uint32_t>(Vertices.size()); }
        /// Fills the convex shape that a run of vertices outlines.
        void AddFan(uint32_t first, uint32_t count);
    };

    Device();
    ~Device();
    Device(const Device&) = delete;

    /// The variant for the current quality level.
    const Shader& ShaderOf(const Material& material);
    const Shader& Use(const Material& material);

    void Draw(Mesh& mesh);
    void Draw(const Stream& stream);
    /// Sends vertices for the `DrawUploaded` calls that follow.
    void Upload(const std::vector<Stream::Vertex>& vertices);
    void DrawUploaded(std::span<const uint32_t> indices);

    /// Starts the rasteriser's threads on what has been drawn, so that they work while this one prepares more. It also
    /// happens by itself after every so many triangles.
    void HandOver();

    int DrawCalls = 0;

private:
    void Count(size_t indices);

    std::map<std::string, Shader, std::less<>> shaders_;
    int quality_ = -1;
    size_t indicesHeld_ = 0;
    void* handedOver_[2] = {};  ///< the fences of the last two batches, the older first
    Texture blank_{Image(1, 1, 255), {}};
    unsigned layout_ = 0, buffers_[2] = {};
};
