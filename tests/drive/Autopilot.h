#pragma once

/// Flies and fights for the player with nothing but the gamepad's stick and the keys of the in-flight buttons.
namespace Autopilot {

enum class Weapons {
    None,  ///< it only chases
    Gun,
    Missiles,  ///< single missiles, once locked
    All,       ///< flares and the roll too
};

/// Sets the stick and the buttons for the next frame.
void Fly(Weapons weapons = Weapons::All);
/// Flies as a newcomer would: late, on full keys, spraying the gun.
void FlyClumsily();
/// Holds the gun and drifts about.
void Wander();
/// Lets go of them.
void Release();

}  // namespace Autopilot
