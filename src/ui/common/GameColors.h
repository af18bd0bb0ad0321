/*
 * Publishes itself through `Me` on waking, so other code can reach the colours without a
 * reference; an instance that wakes later takes its place.
 */
#pragma once

#include "platform/core/Component.h"

/// The scene's palette.
class GameColors : public Component {
public:
    static inline Handle<GameColors> Me;

    Color PlayerFlag{0}, OpponentFlag{0};
    Color BottomButtonDefault = White, BottomButtonToggled = White;
    Color TopTabDefault = White, TopTabToggled = White;
    Color ButtonDefault = White, ButtonToggled = White;
    Color EnoughGold{0}, NotEnoughGold{0};

private:
    void OnWake() override { Me = this; }
};
