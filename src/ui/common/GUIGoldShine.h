/*
 * One curve value per sprite sets both its opacity and its size, so a sparkle shrinks as it fades,
 * while its turn accumulates from frame to frame.
 */
#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/widgets/Sprite.h"

/// Sparkles that pulse and spin.
class GUIGoldShine : public Component {
public:
    std::vector<Handle<Sprite>> GoldShines;
    std::vector<Curve> ShineCurves;  ///< one for each sprite

private:
    static constexpr float DegreesPerSecond = 90;

    void OnFrame() override {
        for (size_t i = 0; i < GoldShines.size(); ++i) {
            Sprite& shine = *GoldShines[i];
            // `at` throws when there are fewer curves than sprites.
            shine.Alpha = ShineCurves.at(i)(Time::Now());
            shine.GetTransform().SetLocalScale(Vec3(shine.Alpha));
            shine.GetTransform().Rotate({0, 0, Time::Delta() * DegreesPerSecond});
        }
    }
};
