#pragma once

/// For `AnimationState::Entered`: clears the player's wing trails, which would be drawn across the jump to a new pose.
struct ResetTrail {
    void operator()() const;
};
