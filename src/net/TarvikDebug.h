#pragma once

#include <string_view>

#include "game/GameManager.h"

/// The levelled log: a line is written only when the game manager's debug level is at least the line's.
class TarvikDebug {
public:
    static void Log(std::string_view message, DebugMODE level = DebugMODE::DefaultDebug);
    static void LogError(std::string_view message, DebugMODE level = DebugMODE::DefaultDebug);
    static void LogWarning(std::string_view message, DebugMODE level);
};
