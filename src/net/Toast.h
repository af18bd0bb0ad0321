#pragma once

#include "data/GameDic.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"

/// Tells the player briefly how an operation of the request layer has ended.
template <class... Args>
void Toast(Dic key, const Args&... args) {
    constexpr float ToastSeconds = 1;
    GUIManager::ShowToast(Format(GameDic::tr(key), args...), ToastSeconds);
}
