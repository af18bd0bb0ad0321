/*
 * Draws the ring from ShowPercent, which GUIFightingHUD::PlaceChaseRing sets: blinking segments
 * while it fills, a steady, swollen, spinning ring when full.
 */
#include "ui/hud/targets/GUIDFC.h"

#include "platform/widgets/Sprite.h"

namespace {

constexpr float FullAt = 0.99f, GrowthPerPercent = 10;
constexpr float FullScale = 1.3f, SwellRate = 5, SpinSpeed = 90;

}  // namespace

void GUIDFC::OnFrame() {
    const bool full = ShowPercent >= FullAt;
    const Color color = full ? colRed : colGreen;
    for (Sprite* back : icnBack) back->Tint = color;
    const float filled = ShowPercent * static_cast<float>(icnPrgrs.size());
    for (size_t segment = 0; segment < icnPrgrs.size(); ++segment) {
        icnPrgrs[segment]->Tint = color;
        // A segment counts as soon as the fill enters it: with 8 segments at 0.3, filled is 2.4,
        // so segments 0 to 2 blink and the rest stay hidden.
        icnPrgrs[segment]->Alpha = full ? 1 : filled > static_cast<float>(segment) ? BlicnkCurve(Time::Now()) : 0;
    }

    Transform& ring = GetTransform();
    if (full) {
        ring.SetLocalScale(Lerp(ring.LocalScale(), Vec3(FullScale), Time::Delta() * SwellRate));
        ring.Rotate({0, 0, Time::Delta() * SpinSpeed});
    } else {
        // At 0 the ring has no size, at 0.05 half, and from 0.1 on its full size.
        ring.SetLocalScale(Vec3(std::min(1.0f, GrowthPerPercent * ShowPercent)));
        // Undoes the spin left over from a full ring.
        ring.SetLocalRotation(NoRotation);
    }
}
