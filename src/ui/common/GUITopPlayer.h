#pragma once

#include <vector>

#include "platform/core/Component.h"

class GUIWaiting;
class Label;
class Sprite;

/// The widgets of one row of a player list, filled in by the screen that owns the list.
class GUITopPlayer : public Component {
public:
    Handle<Sprite> sprBack, sprBackHollow;
    Handle<Label> lblNumber, lblPlayerName, lblPlayerLevel, lblPlayerTrophy;
    Handle<Sprite> icnLeague, icnAvatar;
    std::vector<Handle<GUIWaiting>> Waitings;
};
