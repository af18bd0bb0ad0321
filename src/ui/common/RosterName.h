#pragma once

#include "platform/core/Text.h"
#include "ui/GUIManager.h"

/// A player's name as the lists of players show it.
inline std::string RosterName(const std::string& name) {
    return ReplaceAll(GUIManager::LangFix(name), "Pilot", "飞行员");
}
