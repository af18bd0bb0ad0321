#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/widgets/Sprite.h"

/// A radar's turning sweep, and dots that light up after it.
class GUIRadarEffect : public Component {
public:
    Handle<Sprite> Radar;
    std::vector<Handle<Sprite>> Dots;
    std::vector<float> Degree;  ///< each dot's head start on the curve, in seconds
    ::Curve Curve;
    float Speed = 0;  ///< degrees per second

private:
    void OnEnable() override { startTime_ = Time::Now(); }

    void OnFrame() override {
        const float time = Time::Now() - startTime_;
        for (size_t i = 0; i < Dots.size(); ++i) Dots[i]->Alpha = Curve(time + Degree.at(i));
        Radar->GetTransform().SetLocalEuler({0, 0, time * Speed});
    }

    float startTime_ = 0;
};
