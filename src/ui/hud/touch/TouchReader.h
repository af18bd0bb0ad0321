#pragma once

#include "platform/core/Component.h"

struct Touch;

/// The base of the controls that follow one finger: the one that landed on the widget of their object.
class TouchReader : public Component {
public:
    bool IsTouched = false;
    int FingerID = -1;

protected:
    void OnEnable() override;

    /// The followed finger, or null.
    const Touch* Finger() const;
    /// The factor that measures a finger's way as on a screen 960 pixels wide, whatever the window's size is now.
    static float PixelScale();

private:
    virtual void OnLanded(Vec2 screenPoint) = 0;
    virtual void OnLifted() {}

    void OnWake() override;
    void OnPressed(bool down);
};
