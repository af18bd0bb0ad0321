/*
 * Queues radio lines and plays them one at a time. AddRadioSound picks a clip in the player's
 * language, and OnStep starts the next when the source falls silent. Leaving the phase Strike
 * empties the queue, but a line already playing is cut off only in the hangar.
 */
#include "game/sound/RadioManager.h"

#include "data/GameDic.h"
#include "game/GameManager.h"
#include "platform/core/Random.h"

namespace {

constexpr float RadioVolume = 0.75f;
constexpr int StartingPoints = 10;

const std::vector<AudioClip>* LinesFor(const LangRadioClips& set, RADIO_COMMAND command) {
    switch (command) {
        case RADIO_COMMAND::Kill: return &set.RadioKill;
        case RADIO_COMMAND::Death: return &set.RadioDeath;
        case RADIO_COMMAND::CommanderStartWave: return &set.RadioCommanderStartWave;
        case RADIO_COMMAND::PlayerStartWave: return &set.RadioPlayerStartWave;
    }
    return nullptr;
}

}  // namespace

void RadioManager::OnStart() {
    Me = this;
    RadioSource = GetObject().Add<AudioSource>(AudioClip(), RadioVolume);
    RandomNo = Random::Int(0, StartingPoints);
}

void RadioManager::AddRadioSound(RADIO_COMMAND command) {
    if (!Me) return;
    const bool persian = GameDic::Lang && GameDic::Lang->EnumLang == EnumLangs::fa;
    const auto* lines = LinesFor(persian ? Me->FaRadioClips : Me->EnRadioClip, command);
    // All kinds of line share one counter, and the remainder fits it to the list: after 4 comes 5,
    // which picks index 2 of three lines.
    if (lines && !lines->empty()) Me->RadioClips.push_back((*lines)[++Me->RandomNo % lines->size()]);
}

void RadioManager::OnStep() {
    const GameMODE phase = GameManager::GameMode;
    if (phase != GameMODE::Strike) RadioClips.clear();
    if (phase == GameMODE::Hangar) RadioSource->Stop();
    if (RadioClips.empty() || RadioSource->IsPlaying()) return;
    RadioSource->Clip = RadioClips.front();
    RadioClips.pop_front();
    RadioSource->Play();
}
