#pragma once

#include <vector>

/// A claim on game time by something that stops the game while it is up, such as a pause menu, an ad or a message
/// box. Game time stands still while any hold is taken, and runs again only once the last one is let go, at the pace
/// asked for meanwhile. Whatever changes the speed of the game goes through here rather than writing `Time::Scale`,
/// so that no screen can start the game again behind another.
class TimeHold {
public:
    TimeHold() = default;
    TimeHold(const TimeHold&) = delete;
    TimeHold& operator=(const TimeHold&) = delete;
    ~TimeHold() { Release(); }

    /// Taking a hold twice is still one hold.
    void Take();
    /// Letting go of a hold that is not taken changes nothing.
    void Release();
    bool Taken() const;

    /// How fast game time runs while nothing holds it: 1, slower during a slow-motion shot, faster while hurried.
    static void SetPace(float pace);
    static float Pace() { return pace_; }
    static bool AnyTaken() { return !taken_.empty(); }
    /// Forgets every hold and returns to the normal pace, as an emptied world does.
    static void Reset();

private:
    static void Apply();

    static inline std::vector<const TimeHold*> taken_;
    static inline float pace_ = 1;
};
