/*
 * Builds triangle meshes and turns them to and from the baked file format. The shapes go through
 * AddVertex and AddQuad, whose corner order decides which way a face looks. The encoder and
 * decoder walk the same sequence of fields, so a change to one needs the same change in the other.
 * Normals are stored in 16 bits per axis, and indices in 16 or 32 bits depending on the part's
 * vertex count.
 */
#include "platform/render/MeshData.h"

#include "platform/render/Bytes.h"

namespace {

constexpr std::string_view Signature = "MSH1";
constexpr float NormalScale = 32767;
// With 65536 vertices the highest index is 65535, the last that fits 16 bits.
constexpr size_t MaxShortIndexed = 65536;

// Normalising a zero vector would divide by zero, so it becomes up instead.
Vec3 UnitOrUp(Vec3 v) { return SqrLength(v) > 0 ? glm::normalize(v) : WorldUp; }

}  // namespace

// Adding a half makes the truncation round: 0.5 becomes 128, and 1 stays at 255.
glm::u8vec4 ToBytes(Color color) { return glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f); }

uint32_t MeshData::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color tint) {
    Vertices.push_back({position, normal, uv, ToBytes(tint)});
    return static_cast<uint32_t>(Vertices.size() - 1);
}

void MeshData::Append(const MeshData& other, const Mat4& placement) {
    const auto first = static_cast<uint32_t>(Vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface when the scale differs
    // between axes.
    const glm::mat3 linear(placement), forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex vertex : other.Vertices) {
        vertex.Position = Vec3(placement * Vec4(vertex.Position, 1));
        vertex.Normal = UnitOrUp(forNormals * vertex.Normal);
        Vertices.push_back(vertex);
    }
    // A negative determinant means a mirror, which reverses the winding. Used as 0 or 1, it swaps
    // the last two corners: (0, 1, 2) becomes (0, 2, 1).
    const int mirrored = glm::determinant(linear) < 0;
    for (size_t i = 0; i + 2 < other.Indices.size(); i += 3) {
        const uint32_t* corner = &other.Indices[i];
        AddTriangle(first + corner[0], first + corner[1 + mirrored], first + corner[2 - mirrored]);
    }
}

void MeshData::SmoothNormals() {
    for (Vertex& vertex : Vertices) vertex.Normal = Vec3(0);
    for (size_t i = 0; i + 2 < Indices.size(); i += 3) {
        Vertex &a = Vertices[Indices[i]], &b = Vertices[Indices[i + 1]], &c = Vertices[Indices[i + 2]];
        // Left at its full length, twice the triangle's area, so larger triangles weigh more in
        // the sum.
        const Vec3 face = Cross(b.Position - a.Position, c.Position - a.Position);
        for (Vertex* corner : {&a, &b, &c}) corner->Normal += face;
    }
    // Vertices that no triangle uses, or whose faces cancel out, end up pointing up.
    for (Vertex& vertex : Vertices) vertex.Normal = UnitOrUp(vertex.Normal);
}

MeshData MeshData::Quad(Vec2 size) {
    MeshData quad;
    // Texture v runs downwards while y runs up: for size (2, 2), uv (0, 0) lands at (-1, 1, 0).
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        quad.AddVertex({(uv.x - 0.5f) * size.x, (0.5f - uv.y) * size.y, 0}, -WorldForward, uv);
    quad.AddQuad(0, 1, 2, 3);
    return quad;
}

MeshData MeshData::Box(Vec3 size, Color tint) {
    MeshData box;
    for (const Vec3 normal : {WorldRight, -WorldRight, WorldUp, -WorldUp, WorldForward, -WorldForward}) {
        // The top and bottom need another up, because the cross product of parallel vectors is
        // zero. Each face gets its own four vertices, which keeps the edges hard.
        const Vec3 up = normal.y == 0 ? WorldUp : WorldForward, right = Cross(normal, up);
        const auto first = static_cast<uint32_t>(box.Vertices.size());
        for (const Vertex& corner : Quad(Vec2(1)).Vertices)
            box.AddVertex((normal * 0.5f + right * corner.Position.x + up * corner.Position.y) * size, normal,
                          corner.Uv, tint);
        box.AddQuad(first, first + 1, first + 2, first + 3);
    }
    return box;
}

MeshData MeshData::Sphere(float radius, int rings, Color tint) {
    MeshData sphere;
    const int sectors = 2 * rings;
    for (int ring = 0; ring <= rings; ++ring) {
        // The last sector repeats the first one's position with u = 1 instead of 0, so the texture
        // closes without running backwards.
        for (int sector = 0; sector <= sectors; ++sector) {
            const Vec2 uv = Vec2(sector, ring) / Vec2(sectors, rings);
            const float across = std::sin(uv.y * Pi);
            const Vec3 normal{across * std::cos(uv.x * 2 * Pi), std::cos(uv.y * Pi), across * std::sin(uv.x * 2 * Pi)};
            const uint32_t last = sphere.AddVertex(normal * radius, normal, uv, tint);
            // A row has sectors + 1 vertices, so the neighbour in the previous ring is that far
            // back. With 2 rings and 4 sectors, vertex 6 closes the quad (0, 1, 6, 5).
            if (ring > 0 && sector > 0) sphere.AddQuad(last - sectors - 2, last - sectors - 1, last, last - 1);
        }
    }
    return sphere;
}

std::string EncodeMeshFile(const MeshParts& parts) {
    std::string bytes(Signature);
    Put<uint32_t>(bytes, parts.size());
    for (const auto& [name, mesh] : parts) {
        Put<uint32_t>(bytes, name.size());
        bytes += name;
        Put<uint32_t>(bytes, mesh.Vertices.size());
        for (const MeshData::Vertex& vertex : mesh.Vertices) {
            Put(bytes, vertex.Position);
            // Unit length keeps each axis within 16 bits. The cast truncates, so 0.5 is stored as
            // 16383.
            Put(bytes, glm::i16vec3(UnitOrUp(vertex.Normal) * NormalScale));
            Put(bytes, vertex.Uv);
            Put(bytes, vertex.Tint);
        }
        Put<uint32_t>(bytes, mesh.Indices.size());
        // The vertex count comes earlier in the file, so the decoder can work out the index width
        // by the same test and no flag is stored.
        for (const uint32_t index : mesh.Indices)
            mesh.Vertices.size() > MaxShortIndexed ? Put(bytes, index) : Put<uint16_t>(bytes, index);
    }
    return bytes;
}

MeshParts DecodeMeshFile(std::string_view bytes) {
    if (Take(bytes, Signature.size()) != Signature) throw std::runtime_error("not a mesh file");
    MeshParts parts;
    for (auto partsLeft = Take<uint32_t>(bytes); partsLeft > 0; --partsLeft) {
        const auto nameLength = Take<uint32_t>(bytes);
        MeshData& mesh = parts[std::string(Take(bytes, nameLength))];
        for (auto left = Take<uint32_t>(bytes); left > 0; --left) {
            // A braced list is evaluated left to right, so these reads follow the file's order.
            // Function arguments would not promise that.
            mesh.Vertices.push_back({Take<Vec3>(bytes), Vec3(Take<glm::i16vec3>(bytes)) / NormalScale,
                                     Take<Vec2>(bytes), Take<glm::u8vec4>(bytes)});
        }
        for (auto left = Take<uint32_t>(bytes); left > 0; --left) {
            const uint32_t index =
                mesh.Vertices.size() > MaxShortIndexed ? Take<uint32_t>(bytes) : Take<uint16_t>(bytes);
            // Checked here because users such as SmoothNormals index Vertices without a test.
            if (index >= mesh.Vertices.size()) throw std::runtime_error("a mesh file names a vertex that it lacks");
            mesh.Indices.push_back(index);
        }
    }
    return parts;
}
