/*
 * Shapes a height field in two independent ways. CarveRivers works on the whole land at once: each
 * round, Drainage finds where every point drains, then the water is summed downstream and the
 * heights are rebuilt upstream. WashSlopes instead sends single drops over the ground, each moving
 * soil through Spread. Both change the heights in place and use fixed seeds, so equal input gives
 * equal land, and indices wrap at the edges.
 */
#include "bake/world/Erosion.h"

#include <algorithm>
#include <queue>

#include "platform/core/Random.h"
#include "scenes/levels/LevelRecipe.h"

namespace {

/// The drained area, in square units, at which a slope starts to become a stream bed.
constexpr float SpringArea = 110;
// Slope falls as water gathers: at SpringArea it is 2^-0.46, about 0.73 of the steepness, and at
// ten times that about 0.33.
constexpr float Concavity = 0.46f;
constexpr float SettlingRate = 0.4f;

constexpr int DropLife = 36;
constexpr float DropsPerSample = 0.3f;
constexpr float Inertia = 0.25f, Capacity = 1.6f, CutRate = 0.22f, DropRate = 0.14f;

constexpr int Around[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

struct Link {
    int From, To;
    float Length;  ///< in samples
};

/// Where each dry point drains to, ordered from the outlets upstream. Flooding from below leads water out of pits.
std::vector<Link> Drainage(const Field& heights, Rng& rng) {
    enum State : uint8_t { Dry, Queued, Flooded };
    const int side = heights.Side();
    std::vector<State> states(heights.Values.size(), Dry);
    std::vector<float> levels = heights.Values;
    std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> shore;
    // Raises each new neighbour's level a little above this one, so that even a filled pit slopes
    // towards its outlet. Only `levels` is raised, not the heights. Marking points as queued keeps
    // them from entering twice.
    const auto flood = [&](int index) {
        states[index] = Flooded;
        for (const auto& [dx, dy] : Around) {
            const int next = heights.IndexOf(index % side + dx, index / side + dy);
            if (states[next] != Dry || heights.Values[next] <= 0) continue;
            states[next] = Queued;
            levels[next] = std::max(levels[next], levels[index] + rng.Real(1e-4f, 2e-3f));
            shore.emplace(levels[next], next);
        }
    };
    // Water points are the outlets. With none, the shore stays empty and there are no links, so
    // the rivers change nothing.
    for (int index = 0; index < side * side; ++index)
        if (heights.Values[index] <= 0) flood(index);

    std::vector<Link> links;
    while (!shore.empty()) {
        Link link{shore.top().second, 0, 1};
        shore.pop();
        // A point was queued by a flooded neighbour, so at least one candidate beats -1 and sets
        // link.To.
        float best = -1;
        for (const auto& [dx, dy] : Around) {
            const int next = heights.IndexOf(link.From % side + dx, link.From / side + dy);
            if (states[next] != Flooded) continue;
            // A little chance keeps streams from lining up with the grid.
            const float length = dx && dy ? 1.414f : 1,
                        fall = (levels[link.From] - levels[next]) / length * rng.Real(0.5f, 1);
            if (fall > best) best = fall, link.To = next, link.Length = length;
        }
        // Points leave the queue from the lowest level up, so `To` is either water or the `From`
        // of an earlier link. CarveRivers relies on this order.
        links.push_back(link);
        flood(link.From);
    }
    return links;
}

/// Adds to the four samples around a place, which is given in samples.
void Spread(Field& field, Vec2 place, float amount) {
    // The cast rounds towards zero, which is the cell's corner only for places that are not
    // negative. The four weights sum to 1, so the whole amount arrives.
    const int x = static_cast<int>(place.x), y = static_cast<int>(place.y);
    const float u = place.x - static_cast<float>(x), v = place.y - static_cast<float>(y);
    field.At(x, y) += amount * (1 - u) * (1 - v), field.At(x + 1, y) += amount * u * (1 - v);
    field.At(x, y + 1) += amount * (1 - u) * v, field.At(x + 1, y + 1) += amount * u * v;
}

void RunDrop(Field& heights, Vec2 place, float strength) {
    const float perSample = 1 / static_cast<float>(heights.Side());
    Vec2 heading(0);
    float load = 0;
    for (int age = 0; age < DropLife; ++age) {
        // Places run one side ahead, so drops can cross the lower edge without going negative;
        // this takes the offset off again.
        const Vec2 point = place * perSample - 1.0f;
        const float height = heights(point);
        heading = heading * Inertia - heights.Slope(point) * perSample * (1 - Inertia);
        if (height <= 0 || SqrLength(heading) < 1e-6f) return;
        // The kept heading has length 0.3 however steep the ground is, so it steers gentle slopes
        // more than steep ones. Dividing by 0.3 below makes each step one sample long.
        heading = glm::normalize(heading) * 0.3f;
        const Vec2 next = place + heading / 0.3f;
        const float fall = height - heights(next * perSample - 1.0f);
        // What a drop can carry shrinks with age, so it lets go of soil on its way even on an even
        // slope.
        const float spare = fall * Capacity * strength * (1 - static_cast<float>(age) / DropLife) - load;
        // Uphill, the drop fills the hollow behind it, at most up to the rise. Downhill it cuts,
        // but no more than half the fall, so as not to dig below its next place; overloaded, it
        // sheds a share. With fall 1, strength 1 and no load at age 0, spare is 1.6 and 0.352 is
        // taken; with load 2, 0.056 is left behind.
        const float taken = fall < 0    ? -std::min(load, -fall)
                            : spare > 0 ? std::min(spare * CutRate, fall * 0.5f)
                                        : spare * DropRate;
        Spread(heights, place, -taken);
        load += taken;
        place = next;
    }
}

}  // namespace

Field CarveRivers(Field& heights, const Field& steepness, int rounds) {
    const int side = heights.Side();
    const float spacing = LevelRecipe::LandWidth / static_cast<float>(side);
    Rng rng(side);
    Field area;
    for (int round = 0; round < rounds; ++round) {
        const std::vector<Link> links = Drainage(heights, rng);
        area = Field(side, spacing * spacing);
        // Going from the headwaters down, each point has its full area before it passes it on.
        for (auto link = links.rbegin(); link != links.rend(); ++link) area.Values[link->To] += area.Values[link->From];
        for (const Link& link : links) {
            const float slope =
                steepness.Values[link.From] * std::pow(1 + area.Values[link.From] / SpringArea, -Concavity);
            // Going upstream, the point below has already settled this round. Water deeper than 0
            // counts as 0, so the coast rises from sea level.
            const float settled = std::max(heights.Values[link.To], 0.0f) + slope * spacing * link.Length;
            heights.Values[link.From] = Lerp(heights.Values[link.From], settled, SettlingRate);
        }
    }
    return area;
}

Field WashSlopes(Field& heights, float strength) {
    // Drops fall patch by patch, which keeps them in the cache.
    constexpr int Patch = 64, Showers = 3;
    // Holds the old heights until the end, when the difference replaces them. Gains and losses
    // need not cancel, as a drop that stops takes its load with it.
    Field gained = heights;
    const int side = heights.Side();
    Rng rng(1);
    // Each shower covers the whole land with 410 drops per patch, so later drops run over ground
    // that the earlier showers shaped everywhere.
    for (int shower = 0; shower < Showers; ++shower)
        for (int y = side; y < 2 * side; y += Patch)
            for (int x = side; x < 2 * side; x += Patch)
                for (int drop = 0; drop < Patch * Patch * DropsPerSample / Showers; ++drop)
                    RunDrop(heights, Vec2(x, y) + Vec2{rng.Real(0, Patch), rng.Real(0, Patch)}, strength);
    for (size_t i = 0; i < gained.Values.size(); ++i) gained.Values[i] = heights.Values[i] - gained.Values[i];
    return gained;
}
