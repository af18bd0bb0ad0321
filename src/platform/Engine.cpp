#include "platform/Engine.h"

#include "platform/core/Mailbox.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/widgets/Pointers.h"

void Engine::Start(const std::filesystem::path& dataFolder) {
    quitRequested_ = false;
    std::filesystem::create_directories(dataFolder);
}

void Engine::Stop() {
    World::Clear();
    Mailbox::Drain();
}

void Engine::Update(double realSeconds) {
    World::RunFrame(realSeconds, [] {
        InputFeed::BeginFrame();
        Pointers::Dispatch();
    });
}
