/*
 * Checks that a folder, even one not made yet, has one lock at a time and is free again
 * afterwards.
 */
#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "platform/services/FolderLock.h"

TEST(FolderLock, AFolderHasOneOwnerAtATime) {
    const auto folder = Files::Path("not/made/yet");
    {
        const FolderLock first(folder);
        EXPECT_THROW(FolderLock{folder}, std::runtime_error);
        EXPECT_NO_THROW(FolderLock{Files::Path("another")});
    }
    EXPECT_NO_THROW(FolderLock{folder});
}
