#include "combat/effects/SpecialEffectSample.h"

#include "combat/effects/Decoration.h"
#include "platform/audio/AudioSource.h"

void SpecialEffectSample::OnWake() {
    auto* source = GetComponent<AudioSource>();
    if (!source) return;
    if (!Clips.empty() && DecorationRandom.Real() < SoundProbabality)
        source->Clip = Clips[DecorationRandom.Int(0, static_cast<int>(Clips.size()))];
    source->Pitch = DecorationRandom.Real(0.9f, 1.1f);
    source->Play();
}
