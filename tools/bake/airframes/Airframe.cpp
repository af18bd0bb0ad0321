/*
 * Runs a description's statements in order and gathers patches, markers and livery from them. A
 * shape's function appends plain patches to the end of the list; Arrange then takes these off
 * again, labels them and puts back a copy for each placement and mirror image. Order matters,
 * since a later statement may measure the patches already there, as the landing gear does through
 * UndersideAt.
 */
#include "Airframe.h"

#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "Shapes.h"
#include "Surface.h"

namespace {

const std::map<std::string, void (*)(Airframe&, const Statement&)> Shapes = {
    {"body", AddBody},   {"wing", AddWing},   {"nozzle", AddNozzle}, {"tube", AddTube},
    {"block", AddBlock}, {"store", AddStore}, {"gear", AddGear}};
const std::set<std::string> LiveryVerbs = {"paint", "camo", "fill", "insignia", "badge", "number"};
const std::map<std::string, Finish> Finishes = {
    {"plain", Finish::Plain}, {"metal", Finish::Metal}, {"rubber", Finish::Rubber}};

/// Moving pieces are named for the right side, as "flapR0".
std::string OtherSide(std::string name) {
    // Only the first capital R changes, so no other may stand before the side's letter. Names
    // without one, such as "body", stay the same and both sides join one piece.
    if (const size_t side = name.find('R'); side != std::string::npos) name[side] = 'L';
    return name;
}

Patch Moved(Patch patch, const Mat4& move) {
    // The old function is copied into the new one before it is replaced, so moves can be stacked.
    // Points take w = 1 and are shifted; the outward direction takes w = 0 and is only turned.
    patch.At = [at = patch.At, move](float u, float v) { return Vec3(move * Vec4(at(u, v), 1)); };
    patch.Outward = move * Vec4(patch.Outward, 0);
    return patch;
}

Patch Mirrored(const Patch& original) {
    Patch patch = Moved(original, glm::scale(Mat4(1), {-1, 1, 1}));
    patch.Piece = OtherSide(patch.Piece);
    for (Patch::Cut& cut : patch.Cuts) cut.Piece = OtherSide(cut.Piece);
    return patch;
}

/// The axis is mirrored and reversed, so that one angle moves both sides alike.
Marker Mirrored(const Marker& marker) {
    // An axis of (1, 0.2, 0) becomes (1, -0.2, 0): still pointing right, but swept the other way.
    return {OtherSide(marker.Name), marker.Position * Vec3(-1, 1, 1), marker.Axis * Vec3(1, -1, -1), marker.Radius};
}

Mat4 Turn(float degrees, Vec3 axis, Vec3 pivot = Vec3(0)) {
    // Read from the right: the pivot goes to the origin, the turn is made there, and the pivot
    // goes back.
    return glm::translate(glm::rotate(glm::translate(Mat4(1), pivot), degrees * DegToRad, axis), -pivot);
}

/// Where the copies of a shape go, itself included.
std::vector<Mat4> Placements(const Statement& statement) {
    std::vector<Mat4> places{Mat4(1)};
    // The count includes the original: 3 gives offsets of zero, one and two steps.
    if (const auto row = statement.List("repeat"); !row.empty())
        for (int i = 1; i < row[0]; ++i)
            places.push_back(glm::translate(Mat4(1), Vec3(row.at(1), row.at(2), row.at(3)) * float(i)));
    if (statement.Has("radial")) {
        const Vec2 ring = statement.Pair("radial", {});
        // A ring replaces the row and the original place: 4 copies from 45 degrees stand at 45,
        // 135, 225 and 315 about the line x = y = 0.
        places.clear();
        for (int i = 0; i < ring[0]; ++i) places.push_back(Turn(ring[1] + 360 * i / ring[0], WorldForward));
    }
    // Applied last, so the whole arrangement tilts as one about a line across the aircraft at the
    // given y and z.
    if (const auto pitch = statement.List("pitch"); !pitch.empty())
        for (Mat4& place : places) place = Turn(pitch[0], WorldRight, {0, pitch.at(1), pitch.at(2)}) * place;
    return places;
}

}  // namespace

Airframe::Airframe(const std::vector<Statement>& description) {
    for (const Statement& statement : description) {
        try {
            Apply(statement);
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(statement.Line) + ": " + error.what());
        }
    }
}

void Airframe::Apply(const Statement& statement) {
    // Counts, not iterators, because the lists may be reallocated as the shape adds to them.
    const size_t firstPatch = Patches.size(), firstMarker = Markers.size();
    if (statement.Verb == "model") {
        Length = statement.Number(0);
        Size = statement.Number(1);
        // A 12 metre model with `coarse` at 0.5 is meshed as if it were 6 metres long.
        MeshLength = Length * statement.Value("coarse", 1);
        TextureSize = statement.Value("texture", TextureSize);
        PanelSize = statement.Value("panels", PanelSize);
    } else if (statement.Verb == "mark") {
        Markers.push_back({statement.Words.at(0), statement.Point(1)});
    } else if (LiveryVerbs.contains(statement.Verb)) {
        // Kept as written for later painting, and so returned before Arrange.
        return Livery.push_back(statement);
    } else if (Shapes.contains(statement.Verb)) {
        Shapes.at(statement.Verb)(*this, statement);
    } else {
        throw std::runtime_error("unknown word " + statement.Verb);
    }
    Arrange(statement, firstPatch, firstMarker);
}

void Airframe::Arrange(const Statement& statement, size_t firstPatch, size_t firstMarker) {
    std::vector<Patch> shape(Patches.begin() + firstPatch, Patches.end());
    Patches.resize(firstPatch);
    const bool mirror = statement.Has("mirror");
    for (Patch& patch : shape) {
        patch.Part = statement.Verb == "body" || statement.Verb == "wing" ? statement.Words.at(0) : statement.Verb;
        // A body or wing is called by its first word and other shapes by their verb, unless `part`
        // says otherwise.
        patch.Part = statement.Text("part", patch.Part);
        patch.Piece = statement.Text("piece", patch.Piece);
        patch.Fine |= statement.Has("fine");
        if (statement.Has("colour")) patch.Colour = Statement::ParseColour(statement.Text("colour"));
        // Only painted patches take the new finish, so tyres, ducts and glowing throats keep their
        // own.
        if (statement.Has("finish") && patch.Surface == Finish::Paint)
            patch.Surface = Finishes.at(statement.Text("finish"));
        for (const Mat4& place : Placements(statement)) {
            Patches.push_back(Moved(patch, place));
            if (mirror) Patches.push_back(Mirrored(Patches.back()));
        }
    }
    if (mirror)
        for (size_t i = firstMarker, end = Markers.size(); i < end; ++i) Markers.push_back(Mirrored(Markers[i]));
}

float Airframe::UndersideAt(float x, float z) const {
    std::optional<float> lowest;
    for (const Patch& patch : Patches) {
        // Only the main hull counts. Patches already moved to another piece, such as a finished
        // leg, are passed over.
        if (patch.Piece != "body" || patch.Fine) continue;
        const Surface surface = Tessellate(patch, MeshLength, Detail::Light);
        for (const Triangle& triangle : surface.Triangles) {
            const auto [a, b, c] = surface.Corners(triangle, &Vertex::Position);
            const Vec3 weights = Barycentric({a.x, a.z}, {b.x, b.z}, {c.x, c.z}, {x, z});
            // Written as a negation so that NaN weights, which a triangle seen edge-on from above
            // may give, are refused too.
            if (!(weights.x >= 0 && weights.y >= 0 && weights.z >= 0)) continue;
            const float y = Dot(weights, {a.y, b.y, c.y});
            lowest = std::min(lowest.value_or(y), y);
        }
    }
    // The constructor catches this and adds the line of the statement that asked.
    if (!lowest) throw std::runtime_error("nothing to hang it from");
    return *lowest;
}
