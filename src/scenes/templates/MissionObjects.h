#pragma once

class Object;

/// Furnishes the main object of the mission manager.
void BuildMissionManager(Object& object);

/// Builds what exists only during a mission: the player's fighter with its cameras, the flight input, the cinematic.
void BuildStrikeTime(Object& strikeTimeParent);
