#include "platform/render/Mesh.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace {

/// By file and part. The meshes are small, so they stay for the whole run.
std::map<std::pair<std::string, std::string>, MeshPtr>& Library() {
    static auto* library = new std::map<std::pair<std::string, std::string>, MeshPtr>;
    return *library;
}

void Attribute(GLuint index, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(MeshData::Vertex),
                          reinterpret_cast<void*>(offset));
}

}  // namespace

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
    if (!layout_) return;
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(2, buffers_);
}

const MeshData& Mesh::Data() {
    if (!loaded_) Load();
    return data_;
}

Vec4 Mesh::Bounds() {
    if (!loaded_) Load();
    return bounds_;
}

void Mesh::Load() {
    Guarded(asset_, [this] {
        for (auto& [name, data] : DecodeMeshFile(Assets::Read(asset_)))
            if (const MeshPtr mesh = Named(asset_, name); !mesh->loaded_) mesh->Adopt(std::move(data));
        if (!loaded_) throw std::runtime_error("there is no part \"" + part_ + "\"");
    });
    loaded_ = true;
}

void Mesh::Adopt(MeshData data) {
    data_ = std::move(data);
    loaded_ = true;
    if (data_.Vertices.empty()) return;
    Vec3 low = data_.Vertices[0].Position, high = low;
    for (const auto& vertex : data_.Vertices)
        low = glm::min(low, vertex.Position), high = glm::max(high, vertex.Position);
    bounds_ = {(low + high) * 0.5f, Distance(low, high) * 0.5f};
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
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, data_.Indices.size() * sizeof(uint32_t), data_.Indices.data(),
                     GL_STATIC_DRAW);
        Attribute(0, 3, GL_FLOAT, offsetof(Vertex, Position));
        Attribute(1, 3, GL_FLOAT, offsetof(Vertex, Normal));
        Attribute(2, 2, GL_FLOAT, offsetof(Vertex, Uv));
        Attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(data_.Indices.size()), GL_UNSIGNED_INT, nullptr);
}
