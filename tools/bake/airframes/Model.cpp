/*
 * Turns an airframe's patches into triangles at three levels of detail, lays them out over one
 * texture and writes meshes and markers to files. The constructor tessellates first, then LayOut
 * measures the full surfaces and calls Pack with ever smaller scales until the charts fit. The
 * lighter surfaces reuse those charts, so one texture serves all levels. Surfaces point into the
 * airframe's patches and Source is a reference, so the airframe must outlive the model and its
 * patches must stay where they are.
 */
#include "Model.h"

#include <algorithm>
#include <fstream>
#include <numeric>

#include "platform/render/MeshData.h"

namespace {

/// The distance across a surface at each of its rows or columns, where it is widest.
struct Ruler {
    std::vector<float> Parameters, Metres;

    // Adds up the widest gap between neighbouring lines: gaps of 0.5 and 1.5 give Metres of 0, 0.5
    // and 2, so the middle line lies at a fraction of 0.25. Texels are thus spread by real size
    // and not by parameter.
    Ruler(const Surface& surface, int axis) {
        const int rows = surface.Vertices.size() / surface.Columns;
        const int lines = axis ? surface.Columns : rows, points = axis ? rows : surface.Columns;
        const auto at = [&](int line, int i) -> const Vertex& {
            return surface.Vertices[axis ? i * surface.Columns + line : line * surface.Columns + i];
        };
        for (int line = 0; line < lines; ++line) {
            // The small floor keeps Metres.back() above zero on a collapsed surface, as Fraction
            // divides by it.
            float widest = 1e-4f;
            for (int i = 0; line > 0 && i < points; ++i)
                widest = std::max(widest, Distance(at(line - 1, i).Position, at(line, i).Position));
            Parameters.push_back(at(line, 0).Parameters[axis]);
            Metres.push_back(line ? Metres.back() + widest : 0);
        }
    }

    float Fraction(float parameter) const {
        // Stops at the last interval, so i + 1 stays in range. Vertices of the lighter surfaces
        // may fall between the lines of the full one, hence the interpolation.
        size_t i = 0;
        while (i + 2 < Parameters.size() && parameter > Parameters[i + 1]) ++i;
        const float t = (parameter - Parameters[i]) / (Parameters[i + 1] - Parameters[i]);
        return Lerp(Metres[i], Metres[i + 1], t) / Metres.back();
    }
};

/// Undersides and the insides of ducts are seen less, and give up some of their share of the texture.
float Importance(const Patch& patch) {
    if (patch.Surface == Finish::Duct || patch.Surface == Finish::Rubber) return 0.3f;
    return glm::normalize(patch.Outward).y < -0.8f ? 0.65f : 1;
}

void Gather(const Airframe& airframe, const Surface& surface, Detail detail, MeshParts& pieces) {
    // Corner numbers belong to one surface, so the map starts empty for each. The piece is part of
    // the key because a corner used by two pieces needs a vertex in both.
    std::map<std::pair<const MeshData*, int>, uint32_t> known;
    const std::string lighterPiece = std::string(surface.Source->Piece == "turret" ? "turret" : "body") +
                                     (detail == Detail::Light ? "Light" : "Far");
    const Color tint(1, 1, 1, surface.Source->Surface == Finish::Glow ? 0 : 1);
    for (Triangle triangle : surface.Triangles) {
        const auto [a, b, c] = surface.Corners(triangle, &Vertex::Position);
        const Vec3 facing = Cross(b - a, c - a);
        if (SqrLength(facing) < 1e-12f) continue;
        // The game's space is the blueprint's mirror image, which turns every face over.
        if (Dot(facing, Blend(surface.Corners(triangle, &Vertex::Normal), Vec3(1))) > 0)
            std::swap(triangle.Corners[1], triangle.Corners[2]);
        MeshData& piece = pieces[detail == Detail::Full ? surface.PieceOf(triangle) : lighterPiece];
        for (const int corner : triangle.Corners) {
            // The index is the vertex count before adding, so AddVertex has to follow before the
            // next corner is looked up.
            const auto [entry, isNew] = known.try_emplace({&piece, corner}, piece.Vertices.size());
            piece.Indices.push_back(entry->second);
            const Vertex& vertex = surface.Vertices[corner];
            if (isNew)
                piece.AddVertex(airframe.ToGame(vertex.Position), Airframe::DirectionToGame(vertex.Normal),
                                vertex.Texel / float(airframe.TextureSize), tint);
        }
    }
}

}  // namespace

Model::Model(const Airframe& airframe) : Source(airframe), Low(1e9f), High(-1e9f) {
    for (const Patch& patch : airframe.Patches) {
        Full.push_back(Tessellate(patch, airframe.MeshLength, Detail::Full));
        // The gear is left out of the lighter levels as well as the bounds.
        if (patch.Piece == "gear") continue;
        if (!patch.Fine) {
            Light.push_back(Tessellate(patch, airframe.MeshLength, Detail::Light));
            Far.push_back(Tessellate(patch, airframe.MeshLength, Detail::Far));
        }
        for (const Vertex& vertex : Full.back().Vertices)
            Low = glm::min(Low, vertex.Position), High = glm::max(High, vertex.Position);
    }
    LayOut();
}

void Model::LayOut() {
    std::vector<std::array<Ruler, 2>> rulers;
    std::vector<Vec2> metres;
    float area = 0;
    for (const Surface& surface : Full) {
        const auto& [u, v] = rulers.emplace_back(std::array{Ruler(surface, 0), Ruler(surface, 1)});
        metres.push_back(Vec2(u.Metres.back(), v.Metres.back()) * Importance(*surface.Source));
        area += metres.back().x * metres.back().y;
    }
    // Begins at the scale where the charts would exactly fill the square, 256 texels per metre for
    // 16 square metres on 1024, and shrinks by 1.5 percent a try.
    for (TexelsPerMetre = Source.TextureSize / std::sqrt(area); !Pack(metres); TexelsPerMetre *= 0.985f)
        if (TexelsPerMetre < 1) throw std::runtime_error("too many parts for its texture");

    for (auto* surfaces : {&Full, &Light, &Far}) {
        for (Surface& surface : *surfaces) {
            // The constructor adds one full surface per patch, in order, so the patch's index also
            // finds its rulers, size and chart.
            const size_t i = surface.Source - Source.Patches.data();
            // Has to agree with Pack, which puts the longer side along x.
            const bool turned = metres[i].y > metres[i].x;
            for (Vertex& vertex : surface.Vertices) {
                const Vec2 at(rulers[i][0].Fraction(vertex.Parameters.x), rulers[i][1].Fraction(vertex.Parameters.y));
                vertex.Texel = Vec2(Charts[i].Corner) + Vec2(Charts[i].Size) * (turned ? Vec2(at.y, at.x) : at);
            }
        }
    }
}

/// Lays the charts on their long sides, tallest first, each on the first shelf that has room.
bool Model::Pack(const std::vector<Vec2>& metres) {
    Charts.clear();
    for (const Vec2 size : metres)
        Charts.push_back({{}, glm::ceil(Vec2(std::max(size.x, size.y), std::min(size.x, size.y)) * TexelsPerMetre)});
    std::vector<int> order(Charts.size());
    std::iota(order.begin(), order.end(), 0);
    // With the tallest first, the chart that opens a shelf sets its height and later ones can't
    // stick out.
    std::ranges::stable_sort(order, std::greater(), [&](int i) { return Charts[i].Size.y; });

    std::vector<glm::ivec2> shelves;  // where the next chart on each would go
    int top = 0;
    for (const int i : order) {
        // A chart longer than the texture is squeezed to its width, so packing can fail only by
        // height.
        Charts[i].Size.x = std::min(Charts[i].Size.x, Source.TextureSize - 2 * Margin);
        const glm::ivec2 room = Charts[i].Size + 2 * Margin;
        auto shelf = std::ranges::find_if(shelves, [&](glm::ivec2 at) { return at.x + room.x <= Source.TextureSize; });
        if (shelf == shelves.end()) {
            shelf = shelves.insert(shelf, {0, top});
            top += room.y;
        }
        Charts[i].Corner = *shelf + Margin;
        shelf->x += room.x;
    }
    return top <= Source.TextureSize;
}

void Model::SaveRig(const std::string& file) const {
    std::vector<Marker> markers = Source.Markers;
    markers.push_back({"low", {Low.x, Low.y, High.z}});
    markers.push_back({"high", {High.x, High.y, Low.z}});
    std::ofstream stream(file);
    for (const Marker& marker : markers) {
        const Vec3 p = Source.ToGame(marker.Position), axis = Airframe::DirectionToGame(marker.Axis);
        stream << marker.Name;
        for (const float value : {p.x, p.y, p.z, axis.x, axis.y, axis.z, marker.Radius * Source.Scale()})
            stream << ' ' << value;
        stream << '\n';
    }
    // Flushing brings out errors of data still in the buffer, and the test also catches a file
    // that couldn't be opened.
    if (!stream.flush()) throw std::runtime_error("cannot write " + file);
}

void Model::SaveMeshes(const std::string& file) const {
    MeshParts pieces;
    for (const Surface& surface : Full) Gather(Source, surface, Detail::Full, pieces);
    // Has to be joined before the lighter meshes go into pieces, or they would end up in the whole
    // aircraft too.
    MeshData whole;
    for (const auto& [name, piece] : pieces)
        if (name != "gear") whole.Append(piece);
    if (pieces.contains("gear")) pieces["whole"] = whole;
    for (const Surface& surface : Light) Gather(Source, surface, Detail::Light, pieces);
    for (const Surface& surface : Far) Gather(Source, surface, Detail::Far, pieces);
    std::ofstream stream(file, std::ios::binary);
    stream << EncodeMeshFile(pieces);
    if (!stream.flush()) throw std::runtime_error("cannot write " + file);
}
