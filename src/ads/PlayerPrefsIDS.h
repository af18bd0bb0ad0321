#pragma once

/// The settings that the publisher bridge keeps.
struct PlayerPrefsIDS {
    /// 1 once the ad-free minutes of the first run are over.
    static constexpr char CheckFirstInGame[] = "CheckFirstInGame";
    /// 1 while a granted wheel spin is unused.
    static constexpr char ReadyToSpin[] = "ReadyToSpin_0_false_1_true";
};
