#include "ui/map/FirstView.h"

#include <algorithm>
#include <tuple>

namespace {

/// Screen points by which boxes may overlap and still count as apart.
constexpr float Slack = 0.01f;
/// What a mission half in sight costs against one in clear view.
constexpr float UnderHeader = 1.5f, HalfHidden = 0.5f;

bool Overlap(const Rect& a, const Rect& b) {
    const Rect common = a.Intersection(b);
    return common.Max.x - common.Min.x > Slack && common.Max.y - common.Min.y > Slack;
}

bool Within(const Rect& inner, const Rect& outer) {
    return glm::all(glm::greaterThanEqual(inner.Min, outer.Min - Slack)) &&
           glm::all(glm::lessThanEqual(inner.Max, outer.Max + Slack));
}

Rect Moved(const Rect& box, Vec2 move) { return {box.Min + move, box.Max + move}; }

}  // namespace

Vec2 FirstViewShift(const std::vector<SiteBox>& sites, const ViewRoom& room) {
    const Rect& clear = room.Clear;
    const Rect header{{room.Frame.Min.x, clear.Max.y}, room.Frame.Max};
    Rect all = sites.empty() ? clear : sites.front().Box;
    for (const SiteBox& site : sites) all = all.Union(site.Box);
    const Vec2 ideal = clear.Center() - all.Center();

    // Open missions in clear view, then the worth of the whole view, then nearness to the centring move.
    using Score = std::tuple<int, float, float>;
    const auto score = [&](Vec2 move) {
        int open = 0;
        float worth = 0;
        for (const SiteBox& site : sites) {
            const Rect box = Moved(site.Box, move);
            if (Within(box, clear)) {
                open += site.Open;
                worth += 1;
            } else if (Overlap(box, header)) {
                worth -= UnderHeader;
            } else if (Overlap(box, clear)) {
                worth -= HalfHidden;
            }
        }
        return Score{open, worth, -glm::distance(move, ideal)};
    };

    // Along each axis, the moves at which some mission meets an edge: the score changes only there, so the best
    // view lies on a pair of them, or on the centring move.
    const auto stops = [&](int axis) {
        std::vector<float> at{room.Reach.Min[axis], room.Reach.Max[axis], ideal[axis]};
        for (const SiteBox& site : sites)
            for (const float edge : {clear.Min[axis], clear.Max[axis], room.Frame.Max[axis]})
                at.insert(at.end(), {edge - site.Box.Min[axis], edge - site.Box.Max[axis]});
        for (float& move : at) move = std::clamp(move, room.Reach.Min[axis], room.Reach.Max[axis]);
        std::ranges::sort(at);
        at.erase(std::unique(at.begin(), at.end()), at.end());
        return at;
    };

    Vec2 chosen = glm::clamp(ideal, room.Reach.Min, room.Reach.Max);
    Score best = score(chosen);
    const std::vector<float> across = stops(0), upward = stops(1);
    for (const float x : across)
        for (const float y : upward)
            if (const Score got = score({x, y}); got > best) {
                best = got;
                chosen = {x, y};
            }
    return chosen;
}
