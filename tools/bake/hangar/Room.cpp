#include "bake/hangar/Room.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

constexpr float CellSize = 0.8f;  ///< light is baked at vertices, so faces are cut about this fine
constexpr float ThinnestObstacle = 0.15f;

struct Paint {
    std::string Part;
    Color Tint;
    float TileSize;  ///< 0 stretches the texture over a face
    bool Glows;
};

struct Statement : std::istringstream {
    using std::istringstream::istringstream;

    std::string Word() { return Next<std::string>(); }
    float Number() { return Next<float>(); }
    Vec3 Point() { return Vec3{Number(), Number(), Number()}; }
    Color Colour() { return Rgb(static_cast<uint32_t>(std::stoul(Word(), nullptr, 16))); }
    bool HasMore() { return !eof() && !(*this >> std::ws).eof(); }

    template <class T>
    T Next() {
        T value;
        if (!(*this >> value)) throw std::runtime_error("cannot read \"" + str() + "\"");
        return value;
    }
};

MeshData Sheet(const Paint& paint, Vec3 corner, Vec3 right, Vec3 up) {
    const Vec2 size(Length(right), Length(up));
    const glm::ivec2 cells = paint.Glows ? glm::ivec2(1) : glm::ivec2(glm::ceil(size / CellSize));
    MeshData mesh;
    for (int y = 0; y <= cells.y; ++y) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 at = Vec2(x, y) / Vec2(cells);
            const Vec2 uv = paint.TileSize > 0 ? at * size / paint.TileSize : at;
            const uint32_t index = mesh.AddVertex(corner + right * at.x + up * at.y, Normalized(Cross(up, right)),
                                                  {uv.x, 1 - uv.y}, paint.Tint);
            if (x && y) mesh.AddQuad(index - cells.x - 2, index - 1, index, index - cells.x - 1);
        }
    }
    return mesh;
}

MeshData Box(const Paint& paint, Vec3 size) {
    const Vec3 x = WorldRight * size.x, y = WorldUp * size.y, z = WorldForward * size.z, low = -size / 2.0f;
    MeshData mesh = Sheet(paint, low, x, y);
    mesh.Append(Sheet(paint, low + x, z, y));
    mesh.Append(Sheet(paint, low + x + z, -x, y));
    mesh.Append(Sheet(paint, low + z, -z, y));
    mesh.Append(Sheet(paint, low + y, x, z));
    mesh.Append(Sheet(paint, low + z, x, -z));
    return mesh;
}

/// Turns an outline of (radius, z) points about the z axis.
MeshData Lathe(const Paint& paint, const std::vector<Vec2>& outline, int sides) {
    MeshData mesh;
    for (size_t row = 0; row < outline.size(); ++row) {
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
            const Vec2 around = Vec2(std::cos(angle), std::sin(angle)) * outline[row].x;
            const uint32_t index = mesh.AddVertex({around, outline[row].y}, WorldUp, Vec2(0), paint.Tint);
            const uint32_t next = index - side + (side + 1) % sides;
            if (row && outline[row] != outline[row - 1]) mesh.AddQuad(index - sides, next - sides, next, index);
        }
    }
    mesh.SmoothNormals();
    return mesh;
}

class Reader {
public:
    Room Result;

    void Run(const std::vector<std::string>& lines, const Mat4& placement) {
        for (size_t at = 0; at < lines.size(); ++at) {
            Statement line(lines[at]);
            const std::string verb = line.Word();
            if (verb == "prop") {
                auto& body = props_[line.Word()];
                while (lines.at(++at) != "end") body.push_back(lines[at]);
            } else if (verb == "place") {
                Place(line, placement);
            } else if (verb == "paint") {
                const std::string name = line.Word();
                paints_[name] = Paint{line.Word(), line.Colour(), line.Number(), line.HasMore()};
            } else if (verb == "ambient") {
                Result.Ambient = line.Colour();
            } else if (verb == "lamp") {
                const Vec3 position = placement * Vec4(line.Point(), 1), direction = placement * Vec4(line.Point(), 0);
                const Vec3 colour = line.Colour();
                Result.Lamps.push_back(
                    {position, Normalized(direction), colour * line.Number(), line.Number(), line.Number()});
            } else {
                AddShape(verb, line, placement);
            }
        }
    }

private:
    void Place(Statement& line, const Mat4& placement) {
        const auto& body = props_.at(line.Word());
        const Vec3 position = line.Point();
        const Quat turn = FromEuler({0, line.Number(), 0});
        const float count = line.HasMore() ? line.Number() : 1;
        const Vec3 stride = count > 1 ? line.Point() : Vec3(0);
        for (float i = 0; i < count; ++i) Run(body, placement * Compose(position + stride * i, turn, Vec3(1)));
    }

    void AddShape(const std::string& shape, Statement& line, Mat4 placement) {
        const Paint& paint = paints_.at(line.Word());
        const Vec3 a = line.Point(), b = line.Point();
        MeshData& part = (paint.Glows ? Result.Glowing : Result.Lit)[paint.Part];
        if (shape == "sheet") return part.Append(Sheet(paint, a, b, line.Point()), placement);

        Vec3 size = b;
        if (shape == "box") {
            placement *= Compose(a + WorldUp * (size.y / 2), NoRotation, Vec3(1));
            part.Append(Box(paint, size), placement);
        } else {
            const float radius = line.Number(), endRadius = line.HasMore() ? line.Number() : radius;
            size = {2 * radius, 2 * endRadius, Distance(a, b)};
            placement *= Compose((a + b) / 2.0f, LookRotation(b - a), Vec3(1));
            part.Append(shape == "beam" ? Box(paint, size) : Round(shape, paint, radius, endRadius, size.z / 2),
                        placement);
        }
        if (!paint.Glows && std::min({size.x, size.y, size.z}) >= ThinnestObstacle)
            Result.Obstacles.push_back(
                glm::inverse(placement * Compose(Vec3(0), NoRotation, size * (shape == "tube" ? 0.4f : 0.5f))));
    }

    static MeshData Round(const std::string& shape, const Paint& paint, float r0, float r1, float half) {
        if (shape == "ring") return Lathe(paint, {{r0, -half}, {r0, half}, {r1, half}}, 96);
        if (shape == "tube")
            return Lathe(paint, {{0, -half}, {r0, -half}, {r0, -half}, {r1, half}, {r1, half}, {0, half}},
                         r0 > 0.1f ? 12 : 6);
        if (shape != "limb") throw std::runtime_error("there is no shape \"" + shape + "\"");
        return Lathe(paint,
                     {{0, -half - r0},
                      {r0 * 0.5f, -half - r0 * 0.87f},
                      {r0 * 0.87f, -half - r0 * 0.5f},
                      {r0, -half},
                      {r1, half},
                      {r1 * 0.87f, half + r1 * 0.5f},
                      {r1 * 0.5f, half + r1 * 0.87f},
                      {0, half + r1}},
                     10);
    }

    std::map<std::string, Paint> paints_;
    std::map<std::string, std::vector<std::string>> props_;
};

}  // namespace

Room Room::Read(std::istream& text) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(text >> std::ws, line);)
        if (line[0] != '#') lines.push_back(line);
    Reader reader;
    reader.Run(lines, Mat4(1));
    return std::move(reader.Result);
}
