/*
 * Turns curved patches into triangle grids with no more lines than the wanted detail calls for. A
 * patch is first sampled densely at its own parameter lines, with normals found by differences;
 * then rows and columns are picked separately, adding the worst-fitting line until the rest lie
 * within tolerance. The picked lines make the grid, and each cell is assigned to the cut it lies
 * in. Lines can also be taken from a guide patch beforehand, so that neighbours meet at the same
 * vertices.
 */
#include "Surface.h"

#include <algorithm>
#include <span>

namespace {

struct Tolerance {
    float Gap;      ///< between the mesh and the true surface, as a fraction of the model's length
    float Shading;  ///< between the blended and the true unit normal
};
/// The far mesh strays three times as far as the light one, and the game puts it three times as far off.
constexpr Tolerance FullTolerance{0.00055f, 0.09f}, LightTolerance{0.004f, 1}, FarTolerance{0.012f, 1};

/// Finds normals by differences. Where the surface shrinks to a point it looks a little further in.
class Normals {
public:
    // The order of the parameters may make the cross product point inwards, so the middle of the
    // patch is compared with `Outward` once and the sign used throughout. The patch is held by
    // reference and must outlive this object.
    explicit Normals(const Patch& patch)
        : patch_(patch), low_(patch.Us.front(), patch.Vs.front()), high_(patch.Us.back(), patch.Vs.back()) {
        if (Dot(Raw((low_ + high_) / 2.0f), patch.Outward) < 0) sign_ = -1;
    }

    Vec3 At(Vec2 parameters) const {
        // At a pole, such as the tip of a nose, one of the differences is zero and so is the
        // normal. Points 1% and then 10% of the way to the middle are tried before settling for
        // `Outward`.
        for (const float inward : {0.0f, 0.01f, 0.1f})
            if (const Vec3 normal = Raw(Lerp(parameters, (low_ + high_) / 2.0f, inward)); SqrLength(normal) > 1e-15f)
                return glm::normalize(normal) * sign_;
        return glm::normalize(patch_.Outward);
    }

private:
    Vec3 Raw(Vec2 p) const {
        // The step is 1% of the range to either side, cut off at the border, where the difference
        // becomes one-sided.
        const Vec2 step = (high_ - low_) * 0.01f, a = glm::max(p - step, low_), b = glm::min(p + step, high_);
        return Cross(patch_.At(b.x, p.y) - patch_.At(a.x, p.y), patch_.At(p.x, b.y) - patch_.At(p.x, a.y));
    }

    const Patch& patch_;
    Vec2 low_, high_;
    float sign_ = 1;
};

// Adds the kept values, each replacing values closer than 0.001, and sorts the result: {0, 0.25,
// 0.5} with 0.2505 kept gives {0, 0.2505, 0.5}. Kept values go in unaltered, because `PickLines`
// finds them again by exact comparison.
std::vector<float> Merged(std::vector<float> values, const std::vector<float>& kept) {
    for (const float value : kept) {
        std::erase_if(values, [&](float other) { return std::abs(other - value) < 1e-3f; });
        values.push_back(value);
    }
    std::ranges::sort(values);
    return values;
}

/// By how many tolerances `vertex` strays from the edge that would replace it.
float Stray(const Vertex& from, const Vertex& to, const Vertex& vertex, Tolerance tolerance) {
    const Vec3 edge = to.Position - from.Position;
    // The small addend avoids dividing by zero where both ends coincide, as at a pole.
    const float t = Clamp01(Dot(vertex.Position - from.Position, edge) / (SqrLength(edge) + 1e-12f));
    const float gap = Distance(from.Position + edge * t, vertex.Position) / tolerance.Gap;
    // On short edges only the gap counts, or tight curves would go on splitting for their shading.
    // On a model 10 long, the full mesh has a gap of 0.0055, so shading counts on edges longer
    // than 0.066.
    const bool showsShading = Length(edge) > 12 * tolerance.Gap;
    const float shading = Distance(Lerp(from.Normal, to.Normal, t), vertex.Normal) / tolerance.Shading;
    return showsShading ? std::max(gap, shading) : gap;
}

/// Picks lines of a grid, adding the one that strays most until all are close enough. `at(line, i)` is a vertex.
template <class At>
std::vector<int> PickLines(const std::vector<float>& values, const std::vector<float>& kept, int lineLength, At at,
                           Tolerance tolerance) {
    std::vector<int> picked;
    // The first, last and kept lines are in from the start, whatever the tolerance.
    for (int i = 0; i < std::ssize(values); ++i)
        if (i == 0 || i + 1 == std::ssize(values) || std::ranges::count(kept, values[i])) picked.push_back(i);
    for (size_t gap = 0; gap + 1 < picked.size();) {
        const int from = picked[gap], to = picked[gap + 1];
        int worstLine = -1;
        // Strays are measured in tolerances, so only a line more than one tolerance off is added.
        float worst = 1;
        for (int line = from + 1; line < to; ++line)
            for (int i = 0; i < lineLength; ++i)
                if (const float stray = Stray(at(from, i), at(to, i), at(line, i), tolerance); stray > worst)
                    worst = stray, worstLine = line;
        if (worstLine < 0)
            ++gap;
        else
            picked.insert(picked.begin() + gap + 1, worstLine);
    }
    return picked;
}

// Gives the first cut that contains the point, or -1. The point must lie strictly between the
// cut's ends and behind its hinge line.
int CutAt(const Patch& patch, Vec2 parameters) {
    for (int i = 0; i < std::ssize(patch.Cuts); ++i) {
        const Layout layout = patch.LayoutAt(parameters.x, parameters.y);
        const Patch::Cut& cut = patch.Cuts[i];
        if (layout.Along > cut.Along[0] && layout.Along < cut.Along[1] && layout.Across > cut.Across) return i;
    }
    return -1;
}

}  // namespace

Surface Tessellate(const Patch& patch, float modelLength, Detail detail) {
    const bool full = detail == Detail::Full;
    Tolerance tolerance = full ? FullTolerance : detail == Detail::Light ? LightTolerance : FarTolerance;
    tolerance.Gap *= modelLength;
    const auto &sharedUs = patch.SharedUs[int(detail)], &sharedVs = patch.SharedVs[int(detail)];
    // The lighter meshes have no hinges.
    const bool keeps = full || patch.Cuts.empty();
    const std::vector<float> none;
    const auto keptUs = Merged(sharedUs, keeps ? patch.KeptUs : none);
    const auto keptVs = Merged(sharedVs, keeps ? patch.KeptVs : none);
    // Shared lines take the place of the patch's own. They all count as kept, so `PickLines`
    // cannot drop any, and patches that share them stay matched.
    const auto us = sharedUs.empty() ? Merged(patch.Us, keptUs) : keptUs;
    const auto vs = sharedVs.empty() ? Merged(patch.Vs, keptVs) : keptVs;

    const Normals normals(patch);
    std::vector<Vertex> dense;
    for (const float u : us)
        for (const float v : vs) dense.push_back({patch.At(u, v), normals.At({u, v}), {u, v}, {}});
    const auto byRow = [&](int row, int column) -> const Vertex& { return dense[row * vs.size() + column]; };
    const auto byColumn = [&](int column, int row) -> const Vertex& { return byRow(row, column); };
    // Both picks are judged on the whole dense grid, so the choice of rows does not depend on that
    // of columns.
    const auto rows = PickLines(us, keptUs, vs.size(), byRow, tolerance);
    const auto columns = PickLines(vs, keptVs, us.size(), byColumn, tolerance);

    Surface surface{.Source = &patch, .Columns = int(columns.size())};
    for (const int row : rows)
        for (const int column : columns) surface.Vertices.push_back(byRow(row, column));
    for (int a = 0; a + surface.Columns < std::ssize(surface.Vertices); ++a) {
        // The last vertex of a row starts no cell. With three columns, vertex 0 makes the cell 0,
        // 1, 3, 4 and vertex 2 is skipped.
        if ((a + 1) % surface.Columns == 0) continue;
        const int b = a + 1, c = a + surface.Columns, d = c + 1;
        // The middle of the cell decides for both triangles; kept lines along the hinge and the
        // cut's ends stop full-detail cells from straddling them.
        const int cut = CutAt(patch, (surface.Vertices[a].Parameters + surface.Vertices[d].Parameters) / 2.0f);
        surface.Triangles.push_back({{a, b, d}, cut});
        surface.Triangles.push_back({{a, d, c}, cut});
    }
    return surface;
}

// The patches must have their `Us` and `Vs` by now, in rising order, since the guide's lines are
// trimmed to that range and its two ends added.
void ShareLines(Airframe& airframe, size_t first, const Patch& guide, bool rowsToo) {
    const auto within = [](std::vector<float> lines, const std::vector<float>& range) {
        std::erase_if(lines, [&](float line) { return line < range.front() || line > range.back(); });
        return Merged(lines, {range.front(), range.back()});
    };
    for (const Detail detail : {Detail::Full, Detail::Light, Detail::Far}) {
        const Surface surface = Tessellate(guide, airframe.MeshLength, detail);
        std::vector<float> us, vs;
        for (int i = 0; i < std::ssize(surface.Vertices); ++i) {
            // The first vertex of each row gives the row's u, and the first row gives the v of
            // each column.
            if (i % surface.Columns == 0) us.push_back(surface.Vertices[i].Parameters.x);
            if (i < surface.Columns) vs.push_back(surface.Vertices[i].Parameters.y);
        }
        for (Patch& patch : std::span(airframe.Patches).subspan(first)) {
            patch.SharedVs[int(detail)] = within(vs, patch.Vs);
            if (rowsToo) patch.SharedUs[int(detail)] = within(us, patch.Us);
        }
    }
}
