/*
 * Makes the smaller parts, such as nozzles, tubes, blocks, landing gear and crew, out of turned
 * profiles, balls and flat faces. Lathe turns each stretch of a profile into a Band and then seals
 * the bands together, while AddPrism builds boxes from AddFace. Parts made of several pieces note
 * the size of the patch list first and afterwards relabel or seal everything from that index on.
 * Landing gear hangs from the hull already in the list, so it fails if no body stands above it.
 */
#include <algorithm>
#include <array>

#include "Shapes.h"
#include "Surface.h"

namespace {

/// Turns a profile of (distance along the axis, radius) about the line from `from` along `axis`.
struct Lathe {
    // The axis must be of unit length, since distances along it are multiplied by it as they are.
    Vec3 From, Axis;
    Vec2 Stretch{1};
    float Exponent = 2;

    // World right with its part along the axis taken out. For an axle along x nothing would be
    // left to normalise, so up is used.
    Vec3 Side() const { return std::abs(Axis.x) > 0.9f ? WorldUp : glm::normalize(WorldRight - Axis * Axis.x); }

    Ring RingAt(Vec2 point) const {
        // Copies the lathe itself, because many are temporaries that are gone before the ring is
        // called.
        return [*this, point, side = Side()](float angle) {
            const Vec2 unit = Superellipse(angle, Exponent) * Stretch * point.y;
            return From + Axis * point.x + side * unit.x + Cross(Axis, side) * unit.y;
        };
    }

    /// The profile runs with the solid on its right: forward along the outside.
    Patch& Add(Airframe& airframe, Vec2 a, Vec2 b, Finish finish) const {
        // The normal at the middle angle, on the side opposite Side(). A tube from (0, 1) to (2,
        // 1) faces away from the axis; the same points in reverse make an inner wall that faces
        // it.
        const Vec3 outward = Axis * (a.y - b.y) - Side() * (b.x - a.x);
        // The reference holds only until the next patch is added, so callers set a colour or flag
        // on it at once.
        return airframe.Patches.emplace_back(Band(RingAt(a), RingAt(b), outward, finish));
    }

    /// Makes the bands from `first` on meet without cracks; `radius` is that of the widest.
    void Seal(Airframe& airframe, size_t first, float radius) const {
        // The band made here is only a model for the lines and never joins the airframe.
        ShareLines(airframe, first, Band(RingAt({0, radius}), RingAt({radius, radius}), -Side(), Finish::Paint));
    }

    void AddAll(Airframe& airframe, const std::vector<Vec2>& profile, Finish finish,
                std::optional<Vec3> colour = {}) const {
        const size_t first = airframe.Patches.size();
        // Neighbouring points make one band each, so a profile of four points gives three.
        for (size_t i = 0; i + 1 < profile.size(); ++i)
            Add(airframe, profile[i], profile[i + 1], finish).Colour = colour;
        Seal(airframe, first, std::ranges::max(profile, {}, [](Vec2 point) { return point.y; }).y);
    }
};

void AddRod(Airframe& airframe, Vec3 from, Vec3 to, Vec2 radii, Finish finish, std::optional<Vec3> colour = {}) {
    const float length = Distance(from, to);
    // The profile starts and ends at radius zero, which closes both ends with discs. The two
    // points must differ, as their distance is divided by.
    Lathe{from, (to - from) / length}.AddAll(airframe, {{0, 0}, {0, radii[0]}, {length, radii[1]}, {length, 0}}, finish,
                                             colour);
}

void AddWheel(Airframe& airframe, Vec3 hub, float radius, float width, Vec3 hubColour) {
    const Lathe lathe{hub, WorldRight};
    // A wheel of radius 0.4 and width 0.24 has its rim at 0.22, its shoulder at 0.34 and a flat
    // tread 0.12 wide at full radius.
    const float side = width / 2, rim = radius * 0.55f, shoulder = radius * 0.85f;
    const size_t first = airframe.Patches.size();
    lathe.Add(airframe, {-side * 0.4f, 0}, {-side, rim}, Finish::Plain).Colour = hubColour;
    lathe.AddAll(
        airframe,
        {{-side, rim}, {-side, shoulder}, {-side / 2, radius}, {side / 2, radius}, {side, shoulder}, {side, rim}},
        Finish::Rubber);
    lathe.Add(airframe, {side, rim}, {side * 0.4f, 0}, Finish::Plain).Colour = hubColour;
    // AddAll has sealed the tyre alone; this takes in the hub discs too, with the same radius.
    lathe.Seal(airframe, first, radius);
}

void AddBall(Airframe& airframe, Vec3 middle, Vec3 radii) {
    Patch& patch = airframe.Patches.emplace_back();
    patch.At = [=](float u, float v) {
        return middle + radii * Vec3(std::sin(u) * std::cos(v), std::cos(u), std::sin(u) * std::sin(v));
    };
    patch.LayoutAt = [](float, float) { return Layout{}; };
    patch.Us = Spread(0, Pi, 6);
    patch.Vs = Spread(0, 2 * Pi, 8);
    // At the middle values, u = Pi / 2 and v = Pi, the surface point lies to the left.
    patch.Outward = -WorldRight;
}

/// A flat face through its corners in order.
void AddFace(Airframe& airframe, std::array<Vec3, 4> c, Vec3 outward) {
    const float length = Distance(c[0], c[1]) + Distance(c[3], c[2]),
                width = Distance(c[0], c[3]) + Distance(c[1], c[2]);
    // Faces with no extent are dropped. AddPrism counts on it: without a chamfer its corners
    // coincide in pairs and four of the eight sides vanish.
    if (length < 1e-4f || width < 1e-4f) return;
    Patch& patch = airframe.Patches.emplace_back();
    patch.At = [c](float u, float v) { return Lerp(Lerp(c[0], c[1], u), Lerp(c[3], c[2], u), v); };
    patch.LayoutAt = [=](float u, float v) { return Layout{u * length / 2, v, width / 2, u}; };
    patch.Us = patch.Vs = {0, 1};
    patch.Outward = outward;
    patch.Seams = Panels::Plate;
}

/// A prism on `base` whose corners are cut by `chamfer` and whose top is scaled and shifted aft.
void AddPrism(Airframe& airframe, Vec3 base, Vec3 size, Vec2 taper = Vec2(1), float shift = 0, float chamfer = 0) {
    const float x = size.x / 2, z = size.z / 2;
    // Eight corners in order round the base, starting at the front right, so corner 7 - i is the
    // mirror image of corner i.
    const Vec2 plan[8] = {{x - chamfer, -z}, {x, chamfer - z},  {x, z - chamfer},  {x - chamfer, z},
                          {chamfer - x, z},  {-x, z - chamfer}, {-x, chamfer - z}, {chamfer - x, -z}};
    const auto low = [&](int i) { return base + Vec3(plan[i % 8].x, 0, plan[i % 8].y); };
    const auto high = [&](int i) {
        return base + Vec3(plan[i % 8].x * taper.x, size.y, plan[i % 8].y * taper.y + shift);
    };
    for (int i = 0; i < 8; ++i)
        AddFace(airframe, {low(i), low(i + 1), high(i + 1), high(i)}, low(i) + low(i + 1) - base * 2.0f);
    // The eight-sided top and bottom are each covered by three strips from right to left: corners
    // 0, 1, 6, 7, then 1, 2, 5, 6, then 2, 3, 4, 5.
    for (int i = 0; i < 3; ++i) {
        AddFace(airframe, {high(i), high(i + 1), high(6 - i), high(7 - i)}, WorldUp);
        AddFace(airframe, {low(i), low(i + 1), low(6 - i), low(7 - i)}, -WorldUp);
    }
}

void AddLeg(Airframe& airframe, float x, float z, float ground, float radius) {
    const Vec3 paint(0.82f, 0.83f, 0.82f);
    // The leg starts 0.12 above the hull's underside, so its upper end is hidden inside.
    const float top = airframe.UndersideAt(x + 0.01f, z) + 0.12f, width = radius * 0.6f, outward = x < 0 ? -1 : 1;
    const Vec3 root(x, top, z), axle(x, ground + radius, z), knee = Lerp(root, axle, 0.6f);
    const size_t first = airframe.Patches.size();
    AddRod(airframe, root, knee, {0.09f, 0.08f}, Finish::Plain, paint);
    AddRod(airframe, knee, axle - Vec3(0, 0.06f, 0), {0.05f, 0.05f}, Finish::Metal, Vec3(0.8f));
    AddRod(airframe, knee, root + Vec3(0, 0.05f, -0.9f), {0.04f, 0.04f}, Finish::Plain, paint);
    AddWheel(airframe, axle + Vec3(outward * (width / 2 + 0.05f), 0, 0), radius, width, paint);
    // The nose leg stands at exactly x = 0 and gets a wheel on either side; a main leg has one, on
    // its outer side.
    if (x == 0) AddWheel(airframe, axle - Vec3(width / 2 + 0.05f, 0, 0), radius, width, paint);
    // The door covers 55 percent of the drop from root to axle, up to 0.55 metres. The prism is
    // built upward from its base, so it is set down by the door's height to end level with the
    // root.
    const float door = std::min(0.55f, (top - axle.y) * 0.55f);
    AddPrism(airframe, root + Vec3(x == 0 ? 0.26f : -outward * 0.18f, -door, 0.1f), {0.03f, door, 0.85f}, {1, 1.3f});
    // Done before the next leg is added: patches start out as "body", and UndersideAt would
    // otherwise measure this leg as part of the hull.
    for (size_t i = first; i < airframe.Patches.size(); ++i) airframe.Patches[i].Piece = "gear";
}

}  // namespace

void AddNozzle(Airframe& airframe, const Statement& statement) {
    const float radius = statement.Number(3), length = statement.Number(4);
    const float exit = radius * statement.Value("exit", 0.8f), wall = radius * 0.07f;
    const Lathe lathe{statement.Point(0), WorldForward, statement.Pair("stretch", {1, 1}), statement.Value("shape", 2)};
    const Vec2 collar(length * 0.35f, radius * 0.99f), lip(length, exit), inner(length, exit - wall);
    // With a radius of 0.5, a length of 0.8 and the usual exit, the lip is 0.4 wide and the throat
    // lies at 0.44 with a radius of 0.32.
    const Vec2 throat(length - exit * 0.9f, exit * 0.8f);
    const size_t first = airframe.Patches.size();
    lathe.Add(airframe, {-0.15f, radius * 0.9f}, {0, radius}, Finish::Metal).Fine = true;
    lathe.Add(airframe, {0, radius}, collar, Finish::Metal);
    lathe.Add(airframe, collar, lip, Finish::Petals);
    lathe.Add(airframe, lip, inner, Finish::Metal).Fine = true;
    // From here the profile runs back inward, so this wall faces the axis. The glowing disc then
    // closes the throat.
    lathe.Add(airframe, inner, throat, Finish::Petals).Colour = Vec3(0.17f, 0.15f, 0.14f);
    lathe.Add(airframe, throat, {throat.x, 0}, Finish::Glow);
    lathe.Seal(airframe, first, radius);
    // The marker sits at the exit and carries the opening's inner radius, without the wall.
    airframe.Markers.push_back({"nozzle", lathe.From + lathe.Axis * length, {}, exit - wall});
}

void AddTube(Airframe& airframe, const Statement& statement) {
    const Vec3 from = statement.Point(0), to = statement.Point(3);
    const float length = Distance(from, to);
    if (statement.Has("wheel"))
        return AddWheel(airframe, (from + to) / 2.0f, statement.Number(6), length,
                        Statement::ParseColour(statement.Text("wheel")));
    if (statement.Rows.empty()) {
        const float radius = statement.Number(6);
        return AddRod(airframe, from, to, {radius, statement.Value("to", radius)}, Finish::Paint);
    }
    std::vector<Vec2> profile;
    // The first number is a fraction of the length and the second a radius in metres: 0.5 and 0.2
    // on a 3 metre tube give (1.5, 0.2). The ends are closed only if the rows begin and finish at
    // radius zero.
    for (const auto& row : statement.Rows) profile.emplace_back(row.at(0) * length, row.at(1));
    Lathe{from, (to - from) / length}.AddAll(airframe, profile, Finish::Paint);
}

void AddBlock(Airframe& airframe, const Statement& statement) {
    AddPrism(airframe, statement.Point(0), statement.Point(3), statement.Pair("taper", {1, 1}),
             statement.Value("shift", 0), statement.Value("chamfer", 0));
}

void AddGear(Airframe& airframe, const Statement& statement) {
    const float ground = statement.Number(0), track = statement.Number(2), main = statement.Number(3);
    AddLeg(airframe, 0, statement.Number(1), ground, 0.27f);
    // The track is measured from the middle line, so the main wheels' legs stand twice that apart.
    for (const float x : {track, -track}) AddLeg(airframe, x, main, ground, 0.4f);
    airframe.Markers.push_back({"ground", {0, ground, main}});
}

void AddCrew(Airframe& airframe, Vec3 roof, float headroom) {
    constexpr float Helmet = 0.15f, Clearance = 0.13f;
    // A roof at 1.5 with a headroom of 0.6 puts the middle of the head at 1.22 and the floor at
    // 0.75, which is 0.15 below the fuselage's skin.
    const Vec3 head = roof - WorldUp * (Helmet + Clearance), floor = roof - WorldUp * (headroom + 0.15f);
    // `first` lives on inside the lambda, so each call paints just what was added since the one
    // before. It has to follow the shapes it is meant for; the last call takes the prism and the
    // ball together.
    auto paint = [&, first = airframe.Patches.size()](Finish surface, uint32_t colour) mutable {
        for (; first < airframe.Patches.size(); ++first)
            airframe.Patches[first].Surface = surface, airframe.Patches[first].Colour = Rgb(colour);
    };
    AddBall(airframe, head, Vec3(Helmet));
    paint(Finish::Plain, 0xE8E8E0);
    AddBall(airframe, head + Vec3(0, -0.025f, -0.06f), Vec3(0.125f, 0.095f, 0.11f));
    paint(Finish::Metal, 0x15171A);
    AddBall(airframe, head + Vec3(0, -0.42f, 0.02f), Vec3(0.27f, 0.3f, 0.18f));
    paint(Finish::Rubber, 0x59623F);
    AddPrism(airframe, floor + WorldForward * 0.24f, {0.46f, head.y - floor.y + 0.1f, 0.2f}, {0.5f, 0.8f}, 0.08f);
    AddBall(airframe, floor + Vec3(0, 0.08f, -0.8f), Vec3(0.27f, 0.27f, 0.3f));
    paint(Finish::Rubber, 0x24272A);
}
