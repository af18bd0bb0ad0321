#pragma once

#include <memory>

#include "platform/render/MeshData.h"

/// The inputs of a vertex shader, by location.
enum class VertexAttribute { Position, Normal, Uv, Tint };
/// Says where the bound vertex buffer holds one of them.
void DescribeAttribute(VertexAttribute attribute, size_t stride, size_t offset);

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Triangles for the renderer. A mesh can be made without a graphics device; it is uploaded when first drawn.
class Mesh {
public:
    struct Box {
        Vec3 Center{0}, HalfSize{0};
    };

    static MeshPtr Create(MeshData data);
    /// A part of a baked mesh file, such as ("models/delta.mesh", "body"). The file is read when the part is first
    /// needed, and everyone who asks for the same part shares it.
    static MeshPtr Named(const std::string& asset, const std::string& part = "");
    ~Mesh();

    /// A part that cannot be read is reported as a fault and is empty.
    const MeshData& Data();
    const Box& Bounds();

    /// For the renderer.
    void Draw();

private:
    Mesh() = default;
    Mesh(const Mesh&) = delete;
    void Adopt(MeshData data);
    void Load();

    std::string asset_, part_;
    bool loaded_ = false;
    MeshData data_;
    Box bounds_;
    unsigned layout_ = 0, buffers_[2] = {};
};
