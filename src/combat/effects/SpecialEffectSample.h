#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

/// One shown effect: it plays one of its sounds, and drifts.
class SpecialEffectSample : public Component {
public:
    Vec3 Velocity{0};
    float SoundProbabality = 1;  ///< the chance that one of `Clips` replaces the source's own clip
    std::vector<AudioClip> Clips;

private:
    void OnWake() override;
    void OnStep() override { GetTransform().Move(Velocity * Time::Delta()); }
};
