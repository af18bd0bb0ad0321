/*
 * Takes in requests for in-flight effects and starts them when there is room. Banners and rewards
 * have one display object per kind, so their static calls just queue them, and StartWaitingEffects
 * shows the front one when its object has played out. Kill lines can show side by side, so they
 * take a free copy from a pool instead. PrepareEffects must run before StartWaitingEffects and
 * ShowKillEffect, which use the audio sources and copies it creates.
 */
#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/widgets/Label.h"
#include "ui/hud/WidgetStrike.h"
#include "ui/hud/effects/GUIHitScore.h"
#include "ui/hud/effects/GUIKillItem.h"

namespace {

constexpr float ScorePop = 4;

template <class T, size_t Count>
void FillPool(std::array<Handle<T>, Count>& pool, const Template<T>& sample, Object& parent) {
    // ShowKillEffect takes an inactive copy as free, so the copies start switched off.
    for (Handle<T>& copy : pool) {
        copy = sample.CloneUnder(parent);
        copy->SetActive(false);
    }
}

void PlayUnlessPlaying(AudioSource& source) {
    if (!source.IsPlaying()) source.Play();
}

}  // namespace

void WidgetStrike::PrepareEffects() {
    nextWaveAudioSource_ = GetObject().Add<AudioSource>(NextWaveClip);
    killAudioSource_ = GetObject().Add<AudioSource>(KillClip);
    FillPool(KillItems, SampleKillItem, *KillFeed);
    FillPool(HitScores, SampleHitScore, *HitScoreLayer);
    effOurTicket->SetActive(false);
    effOppTicket->SetActive(false);
}

void WidgetStrike::StartWaitingEffects() {
    if (!NextWaveEffects.empty() && !SampleNextWaveEffect->IsActive) {
        // Show gets the text by reference into the queue's front, so the pop has to come after it.
        SampleNextWaveEffect->Show(NextWaveEffects.front().ID, NextWaveEffects.front().Text);
        NextWaveEffects.pop();
        PlayUnlessPlaying(*nextWaveAudioSource_);
    }
    if (!KillEffects.empty() && !SampleKillEffect->IsActive) {
        SampleKillEffect->Show(KillEffects.front().Money);
        KillEffects.pop();
        PlayUnlessPlaying(*killAudioSource_);
    }
}

void WidgetStrike::ShowNextWaveEffect(GUINextWaveEffect::NextWaveID id, const std::string& text) {
    if (Me) Me->NextWaveEffects.push({id, text});
}

void WidgetStrike::ShowPlayerKillerEffect(int money) {
    if (Me) Me->KillEffects.push({money});
}

void WidgetStrike::ShowPlayerHitEffect(int) {
    if (!Me) return;
    // The scale is set, not multiplied, so quick hits in a row do not add up.
    for (Label* score : Me->lblScores) score->GetTransform().SetLocalScale(Vec3(ScorePop));
}

void WidgetStrike::ShowKillEffect(int killerTeam, const std::string& killerName, int killedTeam,
                                  const std::string& killedName, int missileIndex) {
    if (!Me) return;
    // The lines move before the new one is initialized, because Initialize puts its own DesPos
    // back to zero. With a distance of -45 the newest line is at 0, the one before at -45 and the
    // next at -90.
    for (GUIKillItem* line : Me->KillItems) line->DesPos += WorldUp * Me->KillItemDist;
    const auto free = std::ranges::find_if(Me->KillItems, [](const GUIKillItem* line) { return !line->IsActive(); });
    if (free != Me->KillItems.end()) (*free)->Initialize(killerTeam, killerName, killedTeam, killedName, missileIndex);
}

void WidgetStrike::ShowTicketLost(bool ours) {
    if (!Me) return;
    // Switching both off first leaves one side's effect on at most, and takes a running one
    // through off and on again.
    Me->effOurTicket->SetActive(false);
    Me->effOppTicket->SetActive(false);
    (ours ? Me->effOurTicket : Me->effOppTicket)->SetActive(true);
}
