/*
 * Measures a clip from its file once and keeps the length by name for all clips. An unreadable
 * file is kept as 0, so it is reported once until ForgetLengths.
 */
#include "platform/audio/AudioClip.h"

#include <unordered_map>

#include "platform/audio/OggFile.h"
#include "platform/core/Log.h"

namespace {

std::unordered_map<std::string, float> lengths;

}  // namespace

float AudioClip::Length() const {
    if (name_.empty()) return 0;
    const auto [entry, fresh] = lengths.try_emplace(name_, 0.0f);
    if (fresh) {
        if (OggFile file(name_); file.IsOpen())
            entry->second = file.Seconds();
        else
            Log::Fault("No sound clip named " + name_);
    }
    return entry->second;
}

void AudioClip::ForgetLengths() { lengths.clear(); }
