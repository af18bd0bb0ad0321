#pragma once

#include <vector>

#include "platform/core/Template.h"

class Instrument;
class Sprite;

/// A map of the mission area with every live unit on it. It keeps the player in its middle, heading up.
class GUIRadar : public Component {
public:
    Handle<Transform> map;       ///< turned with the player; the blips and the corners are its children
    Handle<Transform> mapMover;  ///< the map's parent
    Template<Sprite> sprAirBot, sprGroundBot;
    Handle<Sprite> sprPlayer;
    Handle<Transform> tranBottomLeft, tranTopRight;
    float Width = 0;  ///< map units per metre
    std::vector<Handle<Sprite>> sprAirBotList, sprGroundBotList;

    /// The side of the square between the two corners, in metres. Its middle is the world's origin.
    static constexpr float AreaSide = 5000;

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowUnit(Sprite& blip, const Instrument* unit, const char* allySprite, const char* enemySprite) const;
    void PlaceBlip(Sprite& blip, const Instrument& unit) const;
};
