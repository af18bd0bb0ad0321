/*
 * Hands out shared meshes and defers their costs: a named mesh starts as an empty handle, its file
 * is read on the first call for data, bounds or drawing, and its buffers are made on the first
 * draw. Reading one part fills its siblings from the same file through the shared table. Draw and,
 * for a mesh that has been drawn, the destructor need the OpenGL context to be current.
 */
#include "platform/render/Mesh.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace {

/// By file and part. The meshes are small, so they stay for the whole run.
std::map<std::pair<std::string, std::string>, MeshPtr>& Library() {
    // Never deleted, so the meshes it holds make no OpenGL calls while the program's statics are
    // torn down.
    static auto* library = new std::map<std::pair<std::string, std::string>, MeshPtr>;
    return *library;
}

}  // namespace

void DescribeAttribute(VertexAttribute attribute, size_t stride, size_t offset) {
    // Indexed by VertexAttribute, so the order here must match the enum: position 3, normal 3, uv
    // 2, tint 4.
    constexpr int Components[] = {3, 3, 2, 4};
    const auto index = static_cast<GLuint>(attribute);
    const bool bytes = attribute == VertexAttribute::Tint;
    glEnableVertexAttribArray(index);
    // Tint is the only byte input and is normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(index, Components[index], bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                          static_cast<GLsizei>(stride), reinterpret_cast<void*>(offset));
}

MeshPtr Mesh::Create(MeshData data) {
    MeshPtr mesh(new Mesh);
    mesh->Adopt(std::move(data));
    return mesh;
}

MeshPtr Mesh::Named(const std::string& asset, const std::string& part) {
    MeshPtr& mesh = Library()[{asset, part}];
    if (!mesh) {
        mesh.reset(new Mesh);
        mesh->asset_ = asset;
        mesh->part_ = part;
    }
    return mesh;
}

Mesh::~Mesh() {
    // A mesh that was never drawn owns no OpenGL objects and can go without a context.
    if (!layout_) return;
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(2, buffers_);
}

const MeshData& Mesh::Data() {
    if (!loaded_) Load();
    return data_;
}

const Mesh::Box& Mesh::Bounds() {
    if (!loaded_) Load();
    return bounds_;
}

void Mesh::Load() {
    Guarded(asset_, [this] {
        // Parts nobody has asked for yet get their handles here too. Those already loaded are
        // skipped, so references given out by Data stay valid.
        for (auto& [name, data] : DecodeMeshFile(Assets::Read(asset_)))
            if (const MeshPtr mesh = Named(asset_, name); !mesh->loaded_) mesh->Adopt(std::move(data));
        // This mesh is itself in the table, so the loop has filled it if the file has its part.
        if (!loaded_) throw std::runtime_error("there is no part \"" + part_ + "\"");
    });
    // Set after a failure as well, so a bad file is not read again on each call.
    loaded_ = true;
}

void Mesh::Adopt(MeshData data) {
    data_ = std::move(data);
    loaded_ = true;
    // Without vertices the box stays zero, and there is no first vertex to start from.
    if (data_.Vertices.empty()) return;
    Vec3 low = data_.Vertices[0].Position, high = low;
    for (const auto& vertex : data_.Vertices)
        low = glm::min(low, vertex.Position), high = glm::max(high, vertex.Position);
    // An extent from -1 to 3 gives centre 1 and half size 2.
    bounds_ = {(low + high) * 0.5f, (high - low) * 0.5f};
}

void Mesh::Draw() {
    if (Data().Indices.empty()) return;
    const bool fresh = layout_ == 0;
    if (fresh) glGenVertexArrays(1, &layout_);
    glBindVertexArray(layout_);
    if (fresh) {
        using Vertex = MeshData::Vertex;
        glGenBuffers(2, buffers_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(GL_ARRAY_BUFFER, data_.Vertices.size() * sizeof(Vertex), data_.Vertices.data(), GL_STATIC_DRAW);
        // The vertex array remembers this binding and the attribute layout below, so it must be
        // bound first. Later draws then bind only the array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, data_.Indices.size() * sizeof(uint32_t), data_.Indices.data(),
                     GL_STATIC_DRAW);
        DescribeAttribute(VertexAttribute::Position, sizeof(Vertex), offsetof(Vertex, Position));
        DescribeAttribute(VertexAttribute::Normal, sizeof(Vertex), offsetof(Vertex, Normal));
        DescribeAttribute(VertexAttribute::Uv, sizeof(Vertex), offsetof(Vertex, Uv));
        DescribeAttribute(VertexAttribute::Tint, sizeof(Vertex), offsetof(Vertex, Tint));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(data_.Indices.size()), GL_UNSIGNED_INT, nullptr);
}
