/*
 * Shapes fuselages, and canopies as well, from rows of cross-sections. Loft reads the rows and
 * gives a skin point for any station and angle; the patches hold copies of it, because they are
 * evaluated after AddBody has returned. A plain body becomes an upper and a lower half closed by
 * caps or an air intake, while one with glass becomes an upper half split into canopy and fairing,
 * with a crew inside. ShareLines is called once the patches that meet are in the list, so that
 * their meshes agree along the joins.
 */
#include <algorithm>
#include <array>

#include "Shapes.h"
#include "Surface.h"

namespace {

constexpr float LipThickness = 0.06f;  // metres
constexpr float DuctDepth = 0.9f;
constexpr float RakeFade = 3;  // metres behind a slanted mouth at which the sections stand upright again

/// A body's skin, through cross-sections given at stations along z.
class Loft {
public:
    // Also the order of the numbers in a description's row, so moving an entry changes the format.
    // `Columns` is the count.
    enum Column { Z, HalfWidth, Top, Bottom, Waist, UpperShape, LowerShape, Offset, Columns };

    explicit Loft(const Statement& statement)
        : slope_(statement.Pair("slope", {0, 0})),
          rake_(statement.Pair("rake", {0, 0})),
          lean_(statement.Value("lean", 0)) {
        // A row may stop early: the waist is then half-way up, and the rest stays as in the row before.
        const Vec2 shape = statement.Pair("shape", {2, 2});
        Section section{0, 0, 0, 0, 0, shape[0], shape[1], statement.Value("x", 0)};
        // A row needs at least its first four numbers, and z must rise from row to row, since the
        // distance between stations is divided by.
        for (const auto& row : statement.Rows) {
            // Set before the copy, so that a fifth number replaces it: with a top of 0.5 and a
            // bottom of -0.3 the waist is at 0.1 unless the row says otherwise.
            section[Waist] = (row.at(Top) + row.at(Bottom)) / 2;
            std::copy_n(row.begin(), std::min<size_t>(row.size(), Columns), section.begin());
            sections_.push_back(section);
        }
        if (sections_.size() < 2) throw std::runtime_error("a body needs two sections");
    }

    float Front() const { return sections_.front()[Z]; }
    float Back() const { return sections_.back()[Z]; }
    Vec3 Middle(float z) const {
        const Section s = SectionAt(z);
        return {s[Offset], s[Waist], z};
    }
    // About a quarter of the way round, the distance from ridge to side: a circle of radius 1
    // gives 1.6, where the true arc is 1.57. The floor keeps a pointed end from having no width.
    float Girth(float z) const {
        const Section s = SectionAt(z);
        return std::max(0.8f * (s[HalfWidth] + (s[Top] - s[Bottom]) / 2), 0.01f);
    }

    // The angle starts at the right side and passes the ridge at a quarter turn, the left side at
    // Pi and the keel at three quarters. Above and below the waist the skin has its own height and
    // shape, and the two meet where `unit.y` is zero.
    Vec3 At(float z, float angle) const {
        const Section s = SectionAt(z);
        const bool upper = angle <= Pi;
        const Vec2 unit = Superellipse(angle, s[upper ? UpperShape : LowerShape]);
        const float y = unit.y * (upper ? s[Top] - s[Waist] : s[Waist] - s[Bottom]);
        // The slope narrows a side more the further it is from the waist: 0.3 leaves 85 percent of
        // the width at half height. Lean then shifts the point sideways in proportion to its
        // height.
        const float x = unit.x * s[HalfWidth] * (1 - slope_[upper ? 0 : 1] * std::abs(unit.y)) + lean_ * y;
        // With a rake of 0.4 in y, a point 0.5 above the waist moves 0.2 aft at the front, 0.1 at
        // 1.5 metres behind it and not at all from 3 metres on.
        const float slant = (rake_[0] * x + rake_[1] * y) * Clamp01(1 - (z - Front()) / RakeFade);
        return {s[Offset] + x, s[Waist] + y, z + slant};
    }

    /// How far a point is above the upper skin.
    float Outside(Vec3 point) const {
        const Section s = SectionAt(point.z);
        // Beyond the half width this stays at 1, so the height there is measured from the waist.
        // For a round section of radius 1 about the origin, a point at x = 0.6 and y = 1 has the
        // skin at 0.8 and is 0.2 outside.
        const float x = Clamp01(std::abs(point.x) / std::max(s[HalfWidth], 0.01f));
        const float height = std::pow(1 - std::pow(x, std::max(s[UpperShape], 2.0f)), 1 / s[UpperShape]);
        return point.y - s[Waist] - height * (s[Top] - s[Waist]);
    }

private:
    using Section = std::array<float, Columns>;

    /// The slope of a curve through the stations that never overshoots one.
    float Slope(size_t i, int column) const {
        const auto secant = [&](size_t k) {
            return (sections_[k + 1][column] - sections_[k][column]) / (sections_[k + 1][Z] - sections_[k][Z]);
        };
        const size_t last = sections_.size() - 1;
        if (last == 1) return secant(0);
        // The end slopes lean on their inner neighbour. With three or more stations that one is
        // never an end itself, so the recursion stops after one step.
        if (i == 0) return 1.5f * secant(0) - 0.5f * Slope(1, column);
        if (i == last) return 1.5f * secant(last - 1) - 0.5f * Slope(last - 1, column);
        const float before = secant(i - 1), after = secant(i);
        // The harmonic mean stays near the gentler side: 1 and 3 give 1.5. Where the curve turns
        // or runs level the slope is zero, which keeps a peak at its station.
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    }

    Section SectionAt(float z) const {
        size_t i = 0;
        while (i + 2 < sections_.size() && z > sections_[i + 1][Z]) ++i;
        const Section &a = sections_[i], &b = sections_[i + 1];
        // Clamped, so places before the first station or behind the last take the end section.
        const float step = b[Z] - a[Z], t = Clamp01((z - a[Z]) / step);
        Section section{z};
        // A cubic Hermite curve. The part with the slopes vanishes at t = 0 and t = 1, so the skin
        // passes exactly through the given sections.
        for (int c = HalfWidth; c < Columns; ++c)
            section[c] = Lerp(a[c], b[c], t * t * (3 - 2 * t)) +
                         step * t * (1 - t) * ((1 - t) * Slope(i, c) - t * Slope(i + 1, c));
        return section;
    }

    std::vector<Section> sections_;
    Vec2 slope_, rake_;
    float lean_;
};

/// The rim at station `z`, drawn in toward the middle by `inset` and pushed aft by `depth`.
Ring Rim(const Loft& loft, float z, float inset = 0, float depth = 0) {
    // Captures a copy of the loft, since the ring is used after the caller's loft is gone.
    return [=](float angle) {
        const Vec3 point = loft.At(z, angle), inward = loft.Middle(z) - point;
        // An inset larger than the distance to the middle stops there, which is how AddMouth
        // closes its duct with an inset of 100. The small floor avoids dividing by zero at a
        // pointed end.
        return point + inward * Clamp01(inset / std::max(Length(inward), 1e-4f)) + Vec3(0, 0, depth);
    };
}

void AddMouth(Airframe& airframe, const Loft& loft) {
    constexpr float ToTheMiddle = 100;
    const float z = loft.Front();
    const Ring lip = Rim(loft, z, LipThickness), throat = Rim(loft, z, 2.5f * LipThickness, DuctDepth);
    airframe.Patches.emplace_back(Band(Rim(loft, z), lip, -WorldForward, Finish::Paint)).Fine = true;
    // The outward direction is that at the middle angle, Pi, on the left wall; the inside of a
    // duct faces right there.
    airframe.Patches.push_back(Band(lip, throat, WorldRight, Finish::Duct));
    airframe.Patches.push_back(Band(throat, Rim(loft, z, ToTheMiddle, DuctDepth), -WorldForward, Finish::Rubber));
    airframe.Patches.back().Colour = Vec3(0.02f);
}

void AddCap(Airframe& airframe, const Loft& loft, float z, Vec3 outward) {
    constexpr float Pointed = 0.025f;
    // A pointed end needs no cap. The limit has to stay above the 0.01 that Girth returns at the
    // least.
    if (loft.Girth(z) < Pointed) return;
    const Ring middle = [point = loft.Middle(z)](float) { return point; };
    airframe.Patches.push_back(Band(Rim(loft, z), middle, outward, Finish::Paint));
}

/// Turns the front of a body's upper half into a piece of its own, which the game can see through, and mans it.
void AddCanopy(Airframe& airframe, const Statement& statement, const Loft& loft, Patch half) {
    constexpr float SingleSeat = 0.56f;  // of the way along the glass
    const std::vector<float> glass = statement.List("glass");
    // Kept before the stations are narrowed, so that both parts take their shared lines from the
    // same undivided half.
    const Patch whole = half;
    half.Us = Spread(glass.back(), loft.Back(), 32);
    airframe.Patches.push_back(half);
    half.Us = Spread(loft.Front(), glass.back(), 32);
    half.Glass = glass;
    half.Piece = "glass";
    half.Colour = Statement::ParseColour(statement.Text("tint", "1a3347"));
    airframe.Patches.push_back(half);
    ShareLines(airframe, airframe.Patches.size() - 2, whole);

    const size_t first = airframe.Patches.size();
    const Ring middle = [point = loft.Middle(glass.back())](float) { return point; };
    // A bulkhead that closes the cockpit behind the glass, drawn in by a centimetre to stay clear
    // of the skin.
    airframe.Patches.push_back(Band(Rim(loft, glass.back(), 0.01f), middle, -WorldForward, Finish::Rubber));
    std::vector<float> seats = statement.List("seats");
    // Glass from 2 to 4.5 metres puts the one seat at 3.4.
    if (seats.empty()) seats = {Lerp(glass.front(), glass.back(), SingleSeat)};
    const float abreast = statement.Value("abreast", 0);
    for (const float z : seats) {
        const Vec3 roof = loft.At(z, Pi / 2);
        // The headroom is the height of the canopy's roof above the first body's skin, so the
        // fuselage has to be described before its canopy.
        AddCrew(airframe, roof + WorldRight * abreast, airframe.OutsideFuselage(roof));
        if (abreast > 0) AddCrew(airframe, roof - WorldRight * abreast, airframe.OutsideFuselage(roof));
    }
    // Runs last, so that it takes in the bulkhead and everyone seated, but not the two skin
    // patches added before `first`.
    for (size_t i = first; i < airframe.Patches.size(); ++i)
        airframe.Patches[i].Indoors = airframe.Patches[i].Fine = true;
}

}  // namespace

Patch Band(Ring from, Ring to, Vec3 outward, Finish finish) {
    Patch patch;
    patch.At = [=](float u, float v) { return Lerp(from(v), to(v), u); };
    patch.LayoutAt = [](float u, float v) { return Layout{u, v / (2 * Pi), 1, u}; };
    patch.Us = {0, 1};
    // Two rows are enough in u, because the surface runs straight from one ring to the other; only
    // the way round needs many.
    patch.Vs = Spread(0, 2 * Pi, 32);
    patch.KeptVs = Spread(0, 2 * Pi, 4);
    patch.Outward = outward;
    patch.Surface = finish;
    return patch;
}

void AddBody(Airframe& airframe, const Statement& statement) {
    const Loft loft(statement);
    // Set by the first body alone, and before AddCanopy, which calls it.
    if (!airframe.OutsideFuselage) airframe.OutsideFuselage = [loft](Vec3 point) { return loft.Outside(point); };

    Patch half;
    half.At = [loft](float z, float angle) { return loft.At(z, angle); };
    half.LayoutAt = [loft](float z, float angle) {
        const Vec3 point = loft.At(z, angle) - loft.Middle(z);
        // Zero at the ridge or keel and 1 at the side; a point as far out as it is up gives 0.5.
        const float across = std::atan2(std::abs(point.x), std::abs(point.y) + 1e-6f) / (Pi / 2);
        return Layout{z, across, loft.Girth(z), (z - loft.Front()) / (loft.Back() - loft.Front())};
    };
    half.Us = Spread(loft.Front(), loft.Back(), 64);
    half.Seams = Panels::Body;
    half.Vs = Spread(0, Pi, 24);
    half.Outward = WorldUp;
    // Glass leaves here with the upper half only: no belly, mouth or caps.
    if (statement.Has("glass")) return AddCanopy(airframe, statement, loft, half);

    Patch whole = half;
    whole.Vs = Spread(0, 2 * Pi, 48);
    whole.KeptVs = Spread(0, 2 * Pi, 4);
    const size_t first = airframe.Patches.size();
    airframe.Patches.push_back(half);
    // At counts Pi itself as the upper half, so the lower one starts a hair beyond it to use its
    // own shape from the first row.
    half.Vs = Spread(Pi + 1e-6f, 2 * Pi, 24);
    half.Outward = -WorldUp;
    airframe.Patches.push_back(half);
    // The halves meet along the waist and have to agree on stations. The call at the end, once the
    // ends are closed, is for the joins around the rims.
    ShareLines(airframe, first, whole, true);

    if (statement.Has("mouth"))
        AddMouth(airframe, loft);
    else
        AddCap(airframe, loft, loft.Front(), -WorldForward);
    AddCap(airframe, loft, loft.Back(), WorldForward);
    ShareLines(airframe, first, whole);
}
