/*
 * Builds wings, tails, fins and store pylons from rows of stations. A planform interpolates
 * between the stations and yields an upper and a lower patch for each pair of them, plus a rounded
 * cap at the tip. Hinged parts are cuts in those patches, and their names are those of markers
 * that hold the hinge's position and axis. The markers are therefore added first, and the patches
 * after them with the finished cuts.
 */
#include <algorithm>

#include "Shapes.h"
#include "Surface.h"

namespace {

constexpr float DefaultThickness = 4.5f;  // per cent of the chord
constexpr float FlapChord = 0.78f;        // where hinged surfaces begin
constexpr float TailPivot = 0.45f;        // where an all-moving surface turns

// A cross-section of the wing. `Along` is the distance from the root, measured in x and y only, so
// sweep does not lengthen it; the chord runs toward +z.
struct Station {
    Vec3 Leading;
    float Chord, Thickness, Along;

    Vec3 At(float chord) const { return Leading + Vec3(0, 0, Chord * chord); }
};

// Neighbouring stations must differ in x or y, since the distance between them is the divisor.
Station Between(const Station& a, const Station& b, float along) {
    const float t = (along - a.Along) / (b.Along - a.Along);
    return {Lerp(a.Leading, b.Leading, t), Lerp(a.Chord, b.Chord, t), Lerp(a.Thickness, b.Thickness, t), along};
}

/// An aerofoil's half thickness, 0.5 at most. `root` is the square root of the chord fraction, which crowds the
/// columns into the round leading edge.
float Aerofoil(float root) { return 1.3f * root * (1 - root * root); }

/// A wing, tail or fin through straight-edged stations from root to tip.
class Planform {
public:
    explicit Planform(const std::vector<std::vector<float>>& rows) {
        for (const auto& row : rows) {
            // A row is x, y, leading z, trailing z and, if wanted, the thickness in per cent. The
            // row 1 0 2 6 5 has a chord of 4 and a thickness of 0.2. Checking the fourth number
            // with `at` covers the three before it.
            const float chord = row.at(3) - row[2];
            const float percent = row.size() > 4 ? row[4] : DefaultThickness;
            Station station{{row[0], row[1], row[2]}, chord, chord * percent / 100, 0};
            if (!stations_.empty()) station.Along = Tip().Along + Length(Vec2(station.Leading) - Vec2(Tip().Leading));
            stations_.push_back(station);
        }
        if (stations_.size() < 2) throw std::runtime_error("a wing needs two stations");
        const Vec2 span = glm::normalize(Vec2(Tip().Leading) - Vec2(stations_[0].Leading));
        // The span turned a quarter in the x-y plane: a wing along +x gets +y, and a fin along +y
        // gets -x.
        up_ = {-span.y, span.x, 0};
    }

    const Station& Tip() const { return stations_.back(); }
    Station At(float span) const {
        // Finds the pair of stations round the point, stopping at the last pair so that a span of
        // 1 works. With stations at 0, 2 and 6, a span of 0.5 is 3 along, a quarter of the way
        // through the second pair.
        size_t i = 0;
        while (i + 2 < stations_.size() && span * Tip().Along > stations_[i + 1].Along) ++i;
        return Between(stations_[i], stations_[i + 1], span * Tip().Along);
    }

    void AddPatches(Airframe& airframe, const std::string& piece, const std::vector<Patch::Cut>& cuts) const {
        const size_t first = airframe.Patches.size();
        for (size_t i = 0; i + 1 < stations_.size(); ++i) {
            for (const float side : {1.0f, -1.0f}) {
                Patch& patch = airframe.Patches.emplace_back(Side(stations_[i], stations_[i + 1], side));
                patch.Piece = piece;
                patch.Cuts = cuts;
                for (const Patch::Cut& cut : cuts) {
                    // Columns are placed by the square root of the chord fraction, so the hinge at
                    // 0.78 lies at about 0.883.
                    patch.KeptVs = {std::sqrt(FlapChord)};
                    for (const float edge : {cut.Along[0], cut.Along[1]})
                        if (edge > patch.Us.front() && edge < patch.Us.back()) patch.KeptUs.push_back(edge);
                }
            }
        }
        airframe.Patches.emplace_back(TipCap()).Piece = piece;
        // The first side sets the columns for all the others and the cap, so their vertices meet
        // at the joins. Rows need no sharing, as the leading and trailing edges are straight
        // between stations.
        ShareLines(airframe, first, Patch(airframe.Patches[first]));
    }

private:
    Patch Side(Station a, Station b, float side) const {
        Patch patch;
        // The stations and `up` are captured by value because the patch lives on in the airframe
        // after the planform is gone.
        patch.At = [=, up = up_](float along, float root) {
            const Station station = Between(a, b, along);
            return station.At(root * root) + up * side * station.Thickness * Aerofoil(root);
        };
        patch.LayoutAt = [=, span = Tip().Along](float along, float root) {
            // The first two values are what cuts are tested against: the distance from the root
            // and the plain chord fraction.
            return Layout{along, root * root, Between(a, b, along).Chord, along / span};
        };
        patch.Us = Spread(a.Along, b.Along, 4);
        patch.Vs = Spread(0, 1, 10);
        patch.Outward = up_ * side;
        patch.Seams = Panels::Wing;
        return patch;
    }

    Patch TipCap() const {
        Patch patch;
        patch.Outward = Cross(up_, WorldForward);
        // Half a turn from the upper side at angle 0, through `out`, to the lower side at pi. With
        // the same section as the sides, it closes the gap between them.
        patch.At = [tip = Tip(), up = up_, out = patch.Outward](float angle, float root) {
            return tip.At(root * root) +
                   (up * std::cos(angle) + out * std::sin(angle)) * tip.Thickness * Aerofoil(root);
        };
        patch.LayoutAt = [tip = Tip()](float, float root) { return Layout{tip.Along, root * root, tip.Chord, 1}; };
        patch.Us = Spread(0, Pi, 2);
        // The ends are enough here, since `ShareLines` supplies the columns between them.
        patch.Vs = {0, 1};
        patch.Fine = true;
        return patch;
    }

    std::vector<Station> stations_;
    Vec3 up_;
};

std::string AddHinge(Airframe& airframe, const std::string& kind, Vec3 position, Vec3 axis) {
    // The count of markers makes the name unique: with seven already there, a flap becomes flapR7.
    const std::string name = kind + "R" + std::to_string(airframe.Markers.size());
    airframe.Markers.push_back({name, position, glm::normalize(axis)});
    return name;
}

}  // namespace

void AddWing(Airframe& airframe, const Statement& statement) {
    const Planform planform(statement.Rows);
    std::string piece = "body";
    if (statement.Has("swing")) {
        const Vec2 pivot = statement.Pair("swing", {});
        piece = "wingR";
        airframe.Markers.push_back({piece, {pivot[0], planform.At(0).Leading.y, pivot[1]}, WorldUp});
    } else if (statement.Has("tailplane") || statement.Has("canard")) {
        // Leaving out z keeps the axis square to the direction of flight even when the leading
        // edge is swept.
        const Vec3 axis = (planform.Tip().Leading - planform.At(0).Leading) * Vec3(1, 1, 0);
        piece = AddHinge(airframe, "elevator", planform.At(0.2f).At(TailPivot), statement.Has("canard") ? -axis : axis);
    }

    std::vector<Patch::Cut> cuts;
    for (const std::string kind : {"elevator", "flap", "panel"}) {
        if (!statement.Options.contains(kind)) continue;
        const Vec2 span = statement.Pair(kind, {});
        const Vec3 inner = planform.At(span[0]).At(FlapChord), outer = planform.At(span[1]).At(FlapChord);
        // Fractions of the span become distances: with the tip 5 along, 0.2 to 0.6 means 1 to 3. A
        // panel gets no hinge and moves with the piece that the rest of the wing belongs to.
        cuts.push_back({span * planform.Tip().Along, FlapChord,
                        kind == "panel" ? piece : AddHinge(airframe, kind, inner, outer - inner)});
    }
    planform.AddPatches(airframe, piece, cuts);
    if (statement.Words.at(0) == "wing") airframe.Markers.push_back({"tipR", planform.Tip().At(0.9f)});
}

void AddStore(Airframe& airframe, const Statement& statement) {
    constexpr float MissileRadius = 0.055f;  // in the game's units
    constexpr float Drop = 0.3f, HalfLength = 0.95f;
    const float x = statement.Number(1), z = statement.Number(2);
    const float top = airframe.UndersideAt(x, z), bottom = top - statement.Value("drop", Drop);
    // The pylon starts 0.06 inside the body, so no gap shows where the underside curves. Its foot
    // reaches further forward than its root, 0.95 ahead of z against 0.57. Both stations share x,
    // which makes it stand upright with its sides facing left and right.
    const Planform pylon({{x, top + 0.06f, z - HalfLength * 0.6f, z + HalfLength, 8},
                          {x, bottom, z - HalfLength, z + HalfLength * 0.8f, 7}});
    const size_t first = airframe.Patches.size();
    pylon.AddPatches(airframe, "body", {});
    for (size_t i = first; i < airframe.Patches.size(); ++i) airframe.Patches[i].Fine = true;
    // The store's middle hangs one missile radius below the pylon; dividing by the scale turns the
    // game's units into the model's.
    airframe.Markers.push_back({statement.Words.at(0), {x, bottom - MissileRadius / airframe.Scale(), z - 0.25f}});
}
