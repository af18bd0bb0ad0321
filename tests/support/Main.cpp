#include <gtest/gtest.h>

#include <optional>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "support/Reset.h"
#include "support/TempFolder.h"

namespace {

/// Gives every test a fresh game and a started engine on an empty data folder, and fails it on any fault that it did
/// not take itself. So the tests pass in one process, in any order, as well as each in a process of its own.
class FreshEngine : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        ResetEverything();
        Engine::Start(folder_.emplace().Path());
    }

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
    testing::UnitTest::GetInstance()->listeners().Append(new FreshEngine);
    return RUN_ALL_TESTS();
}
