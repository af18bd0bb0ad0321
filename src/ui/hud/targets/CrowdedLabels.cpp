/*
 * Hides labels whose characters would run into those of a label kept earlier, going greedily
 * through the given order.
 */
#include "ui/hud/targets/CrowdedLabels.h"

#include <array>

#include "platform/widgets/Label.h"

namespace {

/// Two texts closer than this, in screen points, read as one.
constexpr float Breathing = 3;
/// Two labels on each of the markers of both pools.
constexpr size_t MostKept = 40;

// With a gap of 3, a text ending at x 100 and one starting at 102 overlap in x; one starting at
// 103 does not.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x + Breathing && b.Min.x < a.Max.x + Breathing && a.Min.y < b.Max.y + Breathing &&
           b.Min.y < a.Max.y + Breathing;
}

}  // namespace

Rect InkedRect(Label& label) {
    const Rect box = label.ScreenRect();
    const Vec2 local = label.Size();
    // Screen points per local unit; the lower bound of 1 avoids dividing by zero for an empty box.
    // A 200 wide label drawn 100 wide gives 0.5, so text 120 wide covers 60, taken as centred.
    const Vec2 scale = box.Size() / glm::max(local, Vec2(1));
    const Vec2 half = glm::min(label.Arranged().Size * scale, box.Size()) * 0.5f;
    return {box.Center() - half, box.Center() + half};
}

void HideCrowdedLabels(std::span<Label* const> byPrecedence) {
    std::array<Rect, MostKept> kept;
    size_t count = 0;
    for (Label* label : byPrecedence) {
        // Labels that draw nothing take up no room.
        if (label->Text.empty() || label->ShownAlpha() <= 0) continue;
        const Rect inked = InkedRect(*label);
        const bool crowded =
            std::any_of(kept.begin(), kept.begin() + count, [&](const Rect& other) { return Overlap(inked, other); });
        // A hidden label is not recorded, so it cannot crowd out later ones.
        if (crowded)
            label->Alpha = 0;
        else if (count < kept.size())
            kept[count++] = inked;
    }
}
