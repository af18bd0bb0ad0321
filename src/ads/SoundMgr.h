#pragma once

#include <vector>

#include "platform/core/Component.h"

class AudioSource;

/// Mutes its sources as the publisher's own settings say, each time it is switched on.
/// The game's music and sounds do not go through it.
class SoundMgr : public Component {
public:
    static inline Handle<SoundMgr> _Instance;

    Handle<AudioSource> musicSource;  ///< may be missing
    std::vector<Handle<AudioSource>> soundSource;

    /// True mutes.
    void OnMusic(bool OnOrOff);
    void OnSound(bool OnOrOff);

private:
    void OnEnable() override;
    void OnStart() override;
};
