#pragma once

#include "data/GameDic.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"

/// A player's name as the lists of players show it. In Chinese, the "Pilot" of a default name is translated.
inline std::string RosterName(const std::string& name) {
    const bool chinese = GameDic::Lang && GameDic::Lang->EnumLang == EnumLangs::ch;
    return chinese ? ReplaceAll(name, "Pilot", "飞行员") : GUIManager::LangFix(name);
}
