#pragma once

#include <memory>

#include "platform/render/MeshData.h"

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Triangles for the renderer. A mesh can be made without a graphics device; it is uploaded when first drawn.
class Mesh {
public:
    static MeshPtr Create(MeshData data);
    /// A part of a baked mesh file, such as ("models/delta.mesh", "body"). The file is read when the part is first
    /// needed, and everyone who asks for the same part shares it.
    static MeshPtr Named(const std::string& asset, const std::string& part = "");
    ~Mesh();

    /// A part that cannot be read is reported as a fault and is empty.
    const MeshData& Data();
    /// The centre and, in w, the radius of a sphere around the mesh.
    Vec4 Bounds();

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
    Vec4 bounds_{0};
    unsigned layout_ = 0, buffers_[2] = {};
};
