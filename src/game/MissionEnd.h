#pragma once

#include <string>

enum class END_REASON { Victory = 0, Defeat = 1, ToHangar = 2, LostConnection = 3 };

/// How the end of a mission is shown.
enum class END_CAM { Explosion = 0, FarCamera = 1 };

/// The name by which the results screen is told of the reason.
inline std::string NameOf(END_REASON reason) {
    constexpr const char* Names[] = {"Victory", "Defeat", "ToHangar", "LostConnection"};
    return Names[static_cast<int>(reason)];
}
