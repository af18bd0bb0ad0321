#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

/// Triangles in memory. A triangle (a, b, c) faces along Cross(b - a, c - a): clockwise, seen from its front.
/// It needs nothing else of the engine, so baking tools compile it too.
struct MeshData {
    struct Vertex {
        Vec3 Position{0};
        Vec3 Normal{0, 1, 0};
        Vec2 Uv{0};
        glm::u8vec4 Tint{255};
    };

    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;

    uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = Vec2(0), Color tint = White);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { Indices.insert(Indices.end(), {a, b, c}); }
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { Indices.insert(Indices.end(), {a, b, c, a, c, d}); }
    /// Adds a moved copy of another mesh. A mirroring matrix keeps the faces outward.
    void Append(const MeshData& other, const Mat4& placement = Mat4(1));
    /// Gives each vertex the mean direction of the triangles that share it.
    void SmoothNormals();

    /// A rectangle in the xy plane, facing -z and so a camera behind it, with the texture upright.
    static MeshData Quad(Vec2 size);
    static MeshData Box(Vec3 size, Color tint = White);
    static MeshData Sphere(float radius, int rings = 16, Color tint = White);
};

glm::u8vec4 ToBytes(Color color);

/// The named parts of one model, as a mesh file holds them.
using MeshParts = std::map<std::string, MeshData, std::less<>>;

std::string EncodeMeshFile(const MeshParts& parts);
/// Throws when the bytes are not a whole mesh file.
MeshParts DecodeMeshFile(std::string_view bytes);
