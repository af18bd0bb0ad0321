#pragma once

#include "platform/core/Component.h"

class Label;
class Sprite;

/// A mission's marker on the map: yellow when it is open, red when it is not.
class GUIMissionIcon : public Component {
public:
    Handle<Object> Effect;
    Handle<Sprite> sprDot;
    Handle<Label> lblName;
    int MissionNo = 1;
    bool EnoughScore = false;

    void Initialize(int missionNo);
    bool IsSelected() const { return isSelected_; }
    /// Selecting it opens the mission's card.
    void SetSelected(bool selected);
    /// From the centre of the map.
    Vec2 MapPosition() const { return Vec2(GetTransform().LocalPosition()); }
    /// Around the marker and its name, in screen points.
    Rect ScreenBox();

private:
    void OnWake() override;

    bool isSelected_ = false;
};
