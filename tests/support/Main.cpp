#include <gtest/gtest.h>

#include <optional>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Http.h"
#include "platform/services/Links.h"
#include "support/TempFolder.h"

namespace {

/// Gives every test a started engine on an empty data folder, and fails it on any fault that it did not take itself.
/// The game's own statics are not reset: CTest runs each test in a process of its own.
class FreshEngine : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Engine::Start(folder_.emplace().Path()); }

    void OnTestEnd(const testing::TestInfo&) override {
        Engine::Stop();
        folder_.reset();
        EXPECT_EQ(Log::TakeFaults(), 0) << "see the lines marked FAULT in the log";
    }

    std::optional<TempFolder> folder_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Http::LoopbackOnly = true;
    Links::Replace([](const std::string&) {});
    testing::UnitTest::GetInstance()->listeners().Append(new FreshEngine);
    return RUN_ALL_TESTS();
}
