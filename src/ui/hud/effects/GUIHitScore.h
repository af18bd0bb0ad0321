#pragma once

#include "platform/core/Component.h"
#include "platform/core/Random.h"

class Label;

/// A number that floats up and fades. It shares its object with its label.
class GUIHitScore : public Component {
public:
    Handle<Label> lblMain;
    float MovePos = 0;  ///< how far from its parent's middle it may appear
    float Scale = 1, UpSpeed = 0;

    void Show(int score);

private:
    void OnFrame() override;

    static inline Rng scatter_{1};
};
