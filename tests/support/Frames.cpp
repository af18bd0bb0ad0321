/*
 * Steps the engine by fixed frames, each one after the awaited work has arrived, so slow work
 * costs no virtual time.
 */
#include "support/Frames.h"

#include "platform/Engine.h"
#include "platform/core/Mailbox.h"
#include "platform/core/Math.h"

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Mailbox::WaitForExpected();
        Engine::Update(FrameSeconds);
    }
}

void RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / FrameSeconds)); }

bool RunUntil(const std::function<bool()>& done, double limit) {
    // Asks before the first frame, so a condition that already holds runs none.
    for (double waited = 0; !done(); waited += FrameSeconds) {
        if (waited >= limit) return false;
        RunFrames();
    }
    return true;
}
