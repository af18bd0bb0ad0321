/*
 * Chooses a clip and a slightly varied pitch as the effect wakes; without a replacement, the
 * source's own clip plays.
 */
#include "combat/effects/SpecialEffectSample.h"

#include "combat/effects/Decoration.h"
#include "platform/audio/AudioSource.h"

void SpecialEffectSample::OnWake() {
    auto* source = GetComponent<AudioSource>();
    if (!source) return;
    if (!Clips.empty() && DecorationRandom.Real() < SoundProbabality) source->Clip = PickAtRandom(Clips);
    source->Pitch = DecorationRandom.Real(0.9f, 1.1f);
    source->Play();
}
