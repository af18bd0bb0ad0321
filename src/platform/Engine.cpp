/*
 * Starts, steps and stops the platform's services in a fixed order. Start opens the files before
 * it loads the settings, and Stop closes them last. Update runs the world's frame, with fresh
 * input handed to the pointers, before the settings and the sound follow.
 */
#include "platform/Engine.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Mailbox.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/core/TimeHold.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"
#include "platform/services/Settings.h"
#include "platform/services/WallClock.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Pointers.h"

void Engine::Start(const std::filesystem::path& dataFolder) {
    quitRequested_ = false;
    Files::Open(dataFolder);
    Settings::Load();
}

void Engine::Stop() {
    World::Clear();
    Http::Stop();
    Audio::Close();
    Mailbox::Drain();
    // Saved after the world, the requests and the mailbox have wound down, so that settings
    // changed on the way are still written.
    Settings::Save();
    Files::Close();
}

void Engine::Reset() {
    quitRequested_ = false;
    World::FinishTree = {};
    Scenes::Forget();
    TimeHold::Reset();
    Time::Reset();
    InputFeed::Forget();
    Pointers::Forget();
    Random::Seed(Random::FirstSeed);
    WallClock::Replace({});
    Http::ForgetHosts();
    AudioClip::ForgetLengths();
    Atlas::Clear();
}

void Engine::Update(double realSeconds) {
    World::RunFrame(realSeconds, [] {
        InputFeed::BeginFrame();
        Pointers::Dispatch();
    });
    Settings::EndFrame();
    Audio::Update();
}
