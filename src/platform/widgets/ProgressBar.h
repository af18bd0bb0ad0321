#pragma once

#include "platform/widgets/Sprite.h"

/// A track that shows a value from 0 to 1 by filling a sprite below it.
class ProgressBar : public Sprite {
public:
    Handle<Sprite> Foreground;
    Event<> Changed;

    float Value() const { return value_; }
    /// Clamps to 0..1, and raises `Changed` when that differs from the last value.
    void SetValue(float value);

protected:
    void Style(Painter& painter) override;

private:
    float value_ = 0;
};
