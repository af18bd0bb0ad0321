/*
 * Checks which clips are audible as the game moves between hangar, mission, ending and crash, and
 * how loud the whole mix becomes. The tests on the Sound fixture use a small world with the sound
 * objects and one level; they call SoundManager and RadioManager, run time forward and read back
 * the playing clips and the volumes. The later ones boot the whole game, since a loudness
 * measurement needs music, weapons and effects together, and drain a capture of the mix through
 * TakeLevel. Game mode and player are static state, so a test sets what it depends on before it
 * runs frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/Player.h"
#include "combat/PlayerFighter.h"
#include "combat/effects/Decoration.h"
#include "combat/effects/SpecialEffects.h"
#include "data/GameDic.h"
#include "drive/Autopilot.h"
#include "game/GameManager.h"
#include "game/MissionManager.h"
#include "game/level/LevelManager.h"
#include "game/sound/RadioManager.h"
#include "game/sound/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "scenes/Sound.h"
#include "support/Frames.h"
#include "support/Mission.h"
#include "support/WholeGame.h"
#include "ui/hud/GUIMissileWarning.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

struct Sound : testing::Test {
    void SetUp() override {
        // The level is there to supply the mission's music, which the tests look for as
        // music_level_3. Frames run before the test body, so it meets objects that have already
        // been through an update.
        World::Build([] {
            BuildSound(Object::Create("Sound"));
            Object::Create("Level").Add<LevelManager>().BackgroundMusicClip = "music_level_3";
        });
        RunFrames();
    }
};

TEST_F(Sound, HangarMusicStartsOnTheFirstArrivalAndIsNotRestarted) {
    EXPECT_THAT(Audio::PlayingClips(), IsEmpty());
    SoundManager::PlayHangarMusic();
    EXPECT_THAT(Audio::PlayingClips(), ElementsAre("music_hangar"));

    // Starting it again would set the volume back.
    SoundManager::Me->BackgroundMusic->Volume = 0.3f;
    SoundManager::PlayHangarMusic();
    EXPECT_EQ(SoundManager::Me->BackgroundMusic->Volume, 0.3f);
}

TEST_F(Sound, AMissionsMusicGivesWayToItsEndingWhichPlaysOnce) {
    // LostConnection shares the clip of ToHangar, so four reasons lead to three clips.
    const std::pair<END_REASON, const char*> endings[] = {{END_REASON::Victory, "music_victory"},
                                                          {END_REASON::Defeat, "music_defeat"},
                                                          {END_REASON::ToHangar, "music_to_hangar"},
                                                          {END_REASON::LostConnection, "music_to_hangar"}};
    for (const auto& [reason, clip] : endings) {
        SoundManager::PlayMissionMusic();
        // Both tracks play from the start of a mission. The chase track is brought in by its
        // volume, not by starting it later.
        EXPECT_THAT(Audio::PlayingClips(), ElementsAre("music_level_3", "music_chase"));
        SoundManager::PlayMissionFinsihMusic(reason);
        EXPECT_THAT(Audio::PlayingClips(), ElementsAre(clip));
        // Twenty seconds must outlast each ending, so silence shows that it did not loop. The
        // hangar music gets a hundred seconds below and must still be playing.
        RunSeconds(20);
        EXPECT_THAT(Audio::PlayingClips(), IsEmpty());
    }
    SoundManager::PlayHangarMusic();
    RunSeconds(100);
    EXPECT_THAT(Audio::PlayingClips(), ElementsAre("music_hangar"));
}

TEST_F(Sound, TheChaseTrackTakesOverAboveTheThresholdAndHoldsForTenSeconds) {
    // The object is switched off before Player is added, so the component merely holds DFCPercent
    // and the stages below decide its value.
    Object& parked = Object::Create("Player");
    parked.SetActive(false);
    Player::Me = parked.Add<Player>();
    SoundManager& music = *SoundManager::Me;
    music.BackgroundMusicMaxVolume = 0.5f;
    SoundManager::PlayMissionMusic();
    GameManager::GameMode = GameMODE::Strike;

    // The stages run in order on the same state. An assist of 0.8 is not yet enough for the chase,
    // 0.81 is. After the drop to 0 the chase is still at 0.5 when 9.5 seconds have passed, and at
    // 15.5 seconds it is gone, so the hold of ten seconds ends between the last two checks with
    // 5.5 seconds left for the fade.
    const struct {
        float Assist, Seconds, Chase;
    } stages[] = {{0.8f, 5, 0}, {0.81f, 5, 0.5f}, {0, 9.5f, 0.5f}, {0, 6, 0}};
    for (const auto& stage : stages) {
        Player::Me->DFCPercent = stage.Assist;
        RunSeconds(stage.Seconds);
        EXPECT_NEAR(music.DFCMusic->Volume, stage.Chase, 0.01);
        // The two volumes share the maximum of 0.5 set above: a chase at 0.5 leaves 0 for the
        // background, and a chase at 0 leaves it all.
        EXPECT_NEAR(music.BackgroundMusic->Volume, 0.5 - stage.Chase, 0.01);
    }
}

TEST_F(Sound, RadioLinesTakeTurnsAndEndWithTheFight) {
    GameManager::GameMode = GameMODE::Strike;
    // The command given as a bare number must not be heard ahead of the kills: the first clip
    // below has to be a kill line.
    RadioManager::AddRadioSound(static_cast<RADIO_COMMAND>(4));
    for (int i = 0; i < 3; ++i) RadioManager::AddRadioSound(RADIO_COMMAND::Kill);
    RunSeconds(0.3);
    const auto first = Audio::PlayingClips();
    EXPECT_THAT(first, ElementsAre(StartsWith("radio_en_kill")));
    // With three kill lines asked for, a queue of one means that the second has been taken. It
    // must differ from the first, so the same command twice does not repeat a clip back to back.
    ASSERT_TRUE(RunUntil([] { return RadioManager::Me->RadioClips.size() == 1; }, 3));
    const auto second = Audio::PlayingClips();
    EXPECT_NE(second, first);

    // The end of the fight drops the lines still waiting but lets the one being spoken run on.
    // Reaching the hangar cuts that one off too.
    GameManager::GameMode = GameMODE::StrikeEnding;
    RunFrames(3);
    EXPECT_THAT(RadioManager::Me->RadioClips, IsEmpty());
    EXPECT_EQ(Audio::PlayingClips(), second);
    GameManager::GameMode = GameMODE::Hangar;
    RunFrames(3);
    EXPECT_THAT(Audio::PlayingClips(), IsEmpty());
}

TEST_F(Sound, OnlyPersianHasARadioOfItsOwn) {
    GameDic::Lang = Object::Create("Language").Add<GameLang>();
    // No frames run between the rounds, so the first line may still be queued; back() picks the
    // one just added. Arabic has to fall back to the English recordings.
    for (const auto& [language, line] :
         {std::pair(EnumLangs::fa, "radio_fa_death"), std::pair(EnumLangs::ar, "radio_en_death")}) {
        GameDic::Lang->EnumLang = language;
        RadioManager::AddRadioSound(RADIO_COMMAND::Death);
        EXPECT_THAT(RadioManager::Me->RadioClips.back().Name(), StartsWith(line));
    }
}

TEST_F(Sound, EveryRadioLineIsBakedAndShort) {
    for (const LangRadioClips& set : {RadioManager::Me->FaRadioClips, RadioManager::Me->EnRadioClip})
        for (const auto& lines : {set.RadioKill, set.RadioDeath, set.RadioCommanderStartWave, set.RadioPlayerStartWave})
            for (const AudioClip& line : lines) EXPECT_LT(line.Length(), 5) << line.Name();
}

struct Level {
    float Mean = 0, Peak = 0;
};

// Drains the capture and returns the root mean square and the largest absolute sample of what was
// recorded since the last drain. Samples of 1 and 0 give a mean of about 0.71 and a peak of 1. The
// capture must be open and hold at least one sample, because the energy is divided by their
// number.
Level TakeLevel() {
    const std::vector<float> mix = Audio::TakeCapture();
    double energy = 0;
    float peak = 0;
    for (const float sample : mix) energy += sample * sample, peak = std::max(peak, std::abs(sample));
    return {static_cast<float>(std::sqrt(energy / mix.size())), peak};
}

TEST(SoundInGame, TheHangarHasMusicAndAFightIsLouderWithoutClipping) {
    Audio::OpenCapture();
    BootToHangar();
    // The result is thrown away, so that the boot does not count in the five seconds measured
    // next.
    Audio::TakeCapture();
    RunSeconds(5);
    EXPECT_THAT(Audio::PlayingClips(), testing::Contains("music_hangar"));
    const Level hangar = TakeLevel();
    EXPECT_GT(hangar.Mean, 0.02f);

    StartMission({.Wave = 5, .RealLevel = true});
    Player::Me->AudJet->Play();
    EXPECT_THAT(Audio::PlayingClips(), testing::Contains(StartsWith("music_level")));
    Audio::TakeCapture();
    // These 2400 frames are 40 seconds at 60 frames a second. The autopilot is asked again before
    // each frame.
    for (int frame = 0; frame < 40 * 60; ++frame) {
        Autopilot::Fly(Autopilot::Weapons::All);
        RunFrames();
    }
    const Level fight = TakeLevel();
    EXPECT_GT(fight.Mean, hangar.Mean);
    // The peak may sit at full scale here, hence the small margin. SalvoCloseBy switches the
    // limiter off and has to stay below 1 without its help.
    EXPECT_LT(fight.Peak, 1.0001f);
}

// The effects' own random source picks each blast's clip and pitch; these draws gave the hottest salvos of a hundred.
struct SalvoCloseBy : testing::TestWithParam<int> {};

TEST_P(SalvoCloseBy, ItsBlastsStayBelowFullScale) {
    // Without the limiter, which would hide a mix that is too hot and then squeeze the music and the radio.
    Audio::OpenCapture(false);
    StartMission({.RealLevel = true, .EmptySky = true});
    EXPECT_THAT(Audio::PlayingClips(), Contains(StartsWith("music_level")));
    AIAirForce& enemy = SpawnDecoy(FromPlayer({0, 0, 40}));
    // Seeded after the mission and the enemy are set up, so that draws made on the way cannot
    // shift the sequence the blasts get.
    DecorationRandom = Rng(GetParam());
    Audio::TakeCapture();
    // Each missile of a salvo that reaches it bursts, and the last one brings the fighter down.
    constexpr int Missiles = 4;
    // The loop gives three bursts and ShootDown the fourth. At the kill the first is 0.24 seconds
    // old, so the blasts pile up in the mix.
    constexpr float Apart = 0.08f;
    for (int missile = 1; missile < Missiles; ++missile) {
        SpecialEffects::ShowFXOn(SpecialEffects::EffectName::ExplosionSmall, enemy.GetObject());
        RunSeconds(Apart);
    }
    ShootDown(enemy, *Player::Me);
    RunSeconds(2);
    EXPECT_LT(TakeLevel().Peak, 1);
}

INSTANTIATE_TEST_SUITE_P(SoundInGame, SalvoCloseBy, testing::Values(5, 24, 56, 73));

TEST(SoundInGame, TheCockpitFallsSilentWhenThePlayerGoesDown) {
    StartMission({.EmptySky = true});
    Player& player = *Player::Me;
    // A player that stands still keeps the decoy at the distance it was placed, so the lock can
    // build up without the two passing each other.
    player.MyFighter->Acceleration = player.Speed = 0;
    SpawnDecoy(FromPlayer({0, 0, 140}));
    ASSERT_TRUE(RunUntil([] { return testing::Value(Audio::PlayingClips(), Contains("lock_on")); }, 3));

    // Twice the maximum hit points kills in one blow even at full health.
    player.ApplyDamage(nullptr, nullptr, 2 * player.MyProps.MaxHitpoint, -1);
    ASSERT_TRUE(RunUntil([] { return GameManager::GameMode == GameMODE::StrikeEnding; }, 5));
    RunSeconds(0.5);
    // The lock tone loops, and the end of the mission is shown with the in-flight screen still up.
    EXPECT_THAT(Audio::PlayingClips(), testing::Not(Contains(StartsWith("lock_"))));
    // A missile may still be homing on the wreck, and then the alert stays up.
    GUIMissileWarning& alert = *MissionManager::Me->guiMissileAlert;
    alert.ShowAlert();
    RunFrames(2);
    ASSERT_TRUE(alert.IsActive());
    EXPECT_TRUE(alert.GetComponent<AudioSource>()->Mute);
}

}  // namespace
