#pragma once

class Object;
class Player;

/// Gives the player's fighter its chase, cockpit, far and spectator views.
void AddFlightCameras(Player& player);
/// Builds the slow-motion kill camera as a new child of `parent`.
void BuildKillCinematic(Object& parent);
/// Builds the camera that a developer sees through when no other is on.
void BuildFailSafeCamera(Object& parent);
