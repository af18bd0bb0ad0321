/*
 * Checks the audio layer from two sides. Without an output, the tests advance frames and ask which
 * clips count as playing. With a capture open, they measure the mixed samples through Listen,
 * comparing loudness between the ears or before and after a change. The last test needs no
 * playback and examines the decoded loops themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OggFile.h"
#include "platform/core/Log.h"
#include "support/Frames.h"

namespace {

// An amplitude 80 dB below full scale.
constexpr float Silence = 1e-4f;

AudioSource& NewSource(AudioClip clip, Vec3 position = Vec3(0)) {
    Object& object = Object::Create("Source");
    object.GetTransform().SetPosition(position);
    return object.Add<AudioSource>(std::move(clip));
}

/// The level in the left and the right ear, once what was changed has settled.
Vec2 Listen() {
    // Plays past the transition and throws its samples away, so that only the settled level is
    // measured.
    RunSeconds(0.2);
    Audio::TakeCapture();
    RunSeconds(0.5);
    const std::vector<float> mix = Audio::TakeCapture();
    Vec2 energy{0};
    // The samples of the two ears alternate, the left one first.
    for (size_t i = 0; i < mix.size(); ++i) energy[static_cast<int>(i % 2)] += mix[i] * mix[i];
    // This is the root mean square for each ear. The size counts both ears, so each sum is divided
    // by half of it: 48000 values are 24000 for each.
    return glm::sqrt(energy / (mix.size() / 2.0f));
}

TEST(Audio, WithoutAnOutputSourcesFollowTheirClipsOnUnscaledTime) {
    // Game time stands still during the whole test, so the clips can end only on real time.
    Time::Scale = 0;
    AudioSource &plain = NewSource("gun_ground"), &fast = NewSource("gun_ground"), &looped = NewSource("gun_ground");
    fast.Pitch = 2;
    looped.Loop = true;
    for (AudioSource* source : {&plain, &fast, &looped}) source->Play();

    // At 0.9 of the length the source at double pitch has long ended, at 0.5, and the plain one
    // has not; the next run brings the total to 1.1.
    RunSeconds(plain.Clip.Length() * 0.9);
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_FALSE(fast.IsPlaying());
    RunSeconds(plain.Clip.Length() * 0.2);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
}

TEST(Audio, PlayRestartsOneShotsPileUpAndAllEndWithTheObject) {
    AudioSource& source = NewSource("flare");
    source.PlayOneShot("ui_coins");
    source.Play();
    source.Play();
    // The second Play replaced the first, so "flare" is there once, while the one-shot goes on
    // beside it.
    EXPECT_THAT(Audio::PlayingClips(), testing::ElementsAre("ui_coins", "flare"));

    source.SetActive(false);
    // An inactive source ignores Play, and switching it off has already ended the one-shot as
    // well.
    source.Play();
    EXPECT_THAT(Audio::PlayingClips(), testing::IsEmpty());
    source.PlayOnWake = true;
    source.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());

    source.GetObject().Destroy();
    // Destruction takes effect in the course of a frame, so one has to run before the check.
    RunFrames();
    EXPECT_THAT(Audio::PlayingClips(), testing::IsEmpty());
}

TEST(Audio, AMissingClipIsAFaultButNoClipIsNot) {
    NewSource({}).Play();
    EXPECT_EQ(Log::TakeFaults(), 0);
    NewSource("no_such_clip").Play();
    EXPECT_EQ(Log::TakeFaults(), 1);
    EXPECT_THAT(Audio::PlayingClips(), testing::IsEmpty());
}

TEST(Audio, ASpatialSoundComesFromItsSideAndFadesWithDistance) {
    Audio::OpenCapture();
    Transform& ears = Object::Create("Ears").Add<AudioListener>().GetTransform();
    AudioSource& jet = NewSource("jet_engine", {60, 0, 0}).Spatial(20, 400);
    jet.Loop = true;
    jet.Play();

    const Vec2 onTheRight = Listen();
    EXPECT_GT(onTheRight.y, 1.5f * onTheRight.x);
    // Half a turn about the vertical axis puts the source, which has not moved, on the left.
    ears.SetLocalEuler({0, 180, 0});
    const Vec2 turned = Listen();
    EXPECT_GT(turned.x, 1.5f * turned.y);

    // Now 560 units from the source, beyond the 400 given to Spatial.
    ears.SetPosition({-500, 0, 0});
    EXPECT_LT(Length(Listen()), Silence);
    ears.SetPosition({60, 0, 0});
    EXPECT_GT(Length(Listen()), 2 * Length(onTheRight));
    Time::Scale = 0;
    EXPECT_LT(Length(Listen()), Silence);
}

TEST(Audio, EachVolumeSilencesWhatItGoverns) {
    Audio::OpenCapture();
    AudioSource& music = NewSource("music_chase");
    music.Play();
    Audio::InterfaceVolume = 0;
    EXPECT_GT(Length(Listen()), 0.03f);
    AudioListener::Volume = 0;
    EXPECT_LT(Length(Listen()), Silence);

    AudioListener::Volume = 1;
    // With the music muted, whatever is still heard must come from the interface sound.
    music.Mute = true;
    Audio::PlayInterface("rank_up");
    EXPECT_LT(Length(Listen()), Silence);
    Audio::InterfaceVolume = 0.5f;
    EXPECT_GT(Length(Listen()), 0.01f);
}

TEST(Audio, MusicUnderMoreExplosionsThanVoicesDoesNotClipNorShutOutTheRadio) {
    Audio::OpenCapture();
    NewSource("music_level_1").Play();
    std::vector<AudioSource*> blasts;
    // The blasts start in ten groups of eight with three frames between them, so that they overlap
    // without all starting together.
    for (int i = 0; i < 80; ++i) {
        blasts.push_back(&NewSource(i % 2 ? "explosion_huge" : "explosion_big_1").Spatial(50, 500));
        blasts.back()->Play();
        if (i % 8 == 7) RunFrames(3);
    }
    RunSeconds(1);
    const auto [lowest, highest] = std::ranges::minmax(Audio::TakeCapture());
    constexpr float Rounding = 1e-4f;
    // Makes sure that the mix is loud enough for the limit below to mean something.
    EXPECT_GT(highest, 0.5f);
    EXPECT_LE(std::max(-lowest, highest), 1 + Rounding);

    // Made quiet rather than stopped, so the blasts do not give up their voices for the radio; it
    // has to get one all the same.
    for (AudioSource* blast : blasts) blast->Volume = 0.003f;
    const float before = Length(Listen());
    NewSource("radio_en_death_1").Play();
    EXPECT_GT(Length(Listen()), 2 * before);
}

TEST(Audio, LoopsMeetTheirOwnBeginningWithoutAClick) {
    constexpr int Neighbourhood = 2000;
    for (const char* name :
         {"jet_engine", "fire", "lock_on", "warning_missile", "warning_area", "music_hangar", "music_chase",
          "music_level_1", "music_level_2", "music_level_3", "music_level_4", "music_level_5", "music_level_6"}) {
        const Samples loop = OggFile(name).Decode();
        const auto size = std::ssize(loop.Values);
        ASSERT_GT(size, 0) << name;
        // Gives the jump in the first channel into a frame from the one before, wrapping round the
        // loop's ends. With 1000 stereo values, frame 0 compares value 0 with value 998, which is
        // the seam, and frame -1 compares 998 with 996.
        const auto stepBefore = [&](int frame) {
            // The size is added first because % keeps the sign of a negative index.
            const auto at = size + frame * loop.Channels;
            return std::abs(loop.Values[at % size] - loop.Values[(at - loop.Channels) % size]);
        };
        // The seam is measured against the loop's own sound: it may jump no further than the
        // steepest step among the 1999 on either side of it.
        int steepest = 0;
        for (int frame = 1; frame < Neighbourhood; ++frame)
            steepest = std::max({steepest, stepBefore(frame), stepBefore(-frame)});
        EXPECT_LE(stepBefore(0), steepest) << name;
    }
}

}  // namespace
