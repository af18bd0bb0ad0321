#pragma once

#include "platform/widgets/Sprite.h"

/// A sprite to press. It shows its state on itself and everything below it; subscribe to `Clicked` or `Pressed`.
class Button : public Sprite {
public:
    Button() { Touchable = true; }

    /// Plays the interface's click; set once by whoever owns the sound.
    static inline std::function<void()> ClickSound;

    /// A button that is not interactive is dimmed, and swallows fingers without answering them.
    bool Interactive = true;
    bool Silent = false;
    float PressedScale = 0.95f;
    /// Drawn in place of `SpriteName` in that state, when set.
    std::string HoverSprite, PressedSprite, DisabledSprite;

private:
    void Style(Painter& painter) override;
    void Paint(Painter& painter) override;
    bool RespondsToFingers() const override { return Interactive; }
    void OnPress(bool down, Vec2) override { down_ = down; }
    void OnClick() override;

    bool down_ = false;
};
