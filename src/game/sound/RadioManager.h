#pragma once

#include <deque>
#include <vector>

#include "platform/audio/AudioSource.h"

enum class RADIO_COMMAND { Kill = 0, Death = 1, CommanderStartWave = 2, PlayerStartWave = 3 };

/// The radio lines of one language.
struct LangRadioClips {
    std::vector<AudioClip> RadioKill, RadioDeath, RadioCommanderStartWave, RadioPlayerStartWave;
};

/// Plays the voice messages of a fight, one after another.
class RadioManager : public Component {
public:
    static inline Handle<RadioManager> Me;

    /// Queues the next line of that kind. Does nothing in a scene without a radio.
    static void AddRadioSound(RADIO_COMMAND command);

    LangRadioClips FaRadioClips, EnRadioClip;

    Handle<AudioSource> RadioSource;
    std::deque<AudioClip> RadioClips;
    int RandomNo = 0;  ///< walks through the lines from a random start

private:
    void OnStart() override;
    void OnStep() override;
};
