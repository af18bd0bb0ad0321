/*
 * Passes messages on to the platform's log while a game manager exists and its DebugMode is high
 * enough; without a manager even errors are dropped, and warnings become information lines with a
 * prefix.
 */
#include "net/TarvikDebug.h"

#include "platform/core/Log.h"

namespace {

bool IsShown(DebugMODE level) { return GameManager::Me && GameManager::Me->DebugMode >= level; }

}  // namespace

void TarvikDebug::Log(std::string_view message, DebugMODE level) {
    if (IsShown(level)) ::Log::Info(message);
}

void TarvikDebug::LogError(std::string_view message, DebugMODE level) {
    if (IsShown(level)) ::Log::Error(message);
}

void TarvikDebug::LogWarning(std::string_view message, DebugMODE level) {
    Log("Warning: " + std::string(message), level);
}
