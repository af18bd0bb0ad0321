#pragma once

class Object;
class Player;

/// Builds the player's fighter, with its weapons and cameras, as a new child of `parent`.
Player& BuildPlayer(Object& parent);
