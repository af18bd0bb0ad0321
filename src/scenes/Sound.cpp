/*
 * Names the music and radio clips and puts the components that use them on one object, together
 * with a child that listens.
 */
#include "scenes/Sound.h"

#include "game/sound/RadioManager.h"
#include "game/sound/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Button.h"

namespace {

LangRadioClips RadioLines(const std::string& language) {
    const auto lines = [&](const char* kind, int count) {
        std::vector<AudioClip> clips;
        // Numbers start at 1 and must match the clip names without gaps: "fa", "kill" and 6 give
        // radio_fa_kill_1 to radio_fa_kill_6.
        for (int i = 1; i <= count; ++i) clips.emplace_back("radio_" + language + "_" + kind + "_" + std::to_string(i));
        return clips;
    };
    // The fields are filled by position, so this order has to follow that of the structure.
    return {lines("kill", 6), lines("death", 4), lines("commander", 4), lines("pilot", 4)};
}

}  // namespace

void BuildSound(Object& object) {
    auto& music = object.Add<SoundManager>();
    music.HangarMusicClip = "music_hangar";
    music.DFCMusicClip = "music_chase";
    music.clipVictory = "music_victory";
    music.clipDefeat = "music_defeat";
    music.clipToHangar = "music_to_hangar";
    music.Listener = object.AddChild("Listener").Add<AudioListener>();

    auto& radio = object.Add<RadioManager>();
    radio.FaRadioClips = RadioLines("fa");
    radio.EnRadioClip = RadioLines("en");

    // Set on the class and not on an object, so this one assignment serves all buttons.
    Button::ClickSound = [] { Audio::PlayInterface("ui_click"); };
}
