#pragma once

/// Puts the engine and the game back as a new process finds them: every manager's instance and every field that the
/// game keeps for the whole run, the clocks, the scenes, the input, the timers and the log's sink. The test program
/// does it before each test, so a test starts afresh whatever ran before it, and needs nothing of its own for it.
/// Only while the engine is stopped.
void ResetEverything();
