/*
 * Turns the seconds left before reward_finish into clock text, and stays at 00:00:00 once that
 * time has passed.
 */
#pragma once

#include <algorithm>

#include "data/GameClient.h"
#include "game/GameManager.h"
#include "platform/core/Text.h"

/// The time until the next daily reward, as "19:59:07".
inline std::string RewardCountdown() {
    constexpr int Minute = 60, Hour = 3600;
    const int left = std::max(0, GameManager::Client->reward_finish - GameManager::CurrentTimeRough());
    // 71947 seconds left give 19, 59 and 7.
    return Format("{0:D2}:{1:D2}:{2:D2}", left / Hour, left % Hour / Minute, left % Minute);
}
