#pragma once

class Object;

/// Furnishes the main object of the mission manager, flight input included.
void BuildMissionManager(Object& object);

/// Builds what exists only during a mission: the player's fighter with its cameras, the effects and the kill cinematic.
void BuildStrikeTime(Object& strikeTimeParent);
