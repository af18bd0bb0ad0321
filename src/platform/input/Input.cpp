/*
 * Input is queued as small closures and played back a frame at a time. The feed side only appends
 * to `events`; `BeginFrame` clears what lasted one frame, then runs the queue from the front until
 * an entry answers false. That entry and all behind it stay for the next frame, so order is kept
 * and a quick press and release show in separate frames. The readers look at the shared state
 * below, which the closures change, so new input is invisible until `BeginFrame` has run.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>

namespace {

constexpr float StickDeadZone = 0.15f;
constexpr Vec2 NoPointer{-1};
/// Held up at 45 degrees, facing the player.
constexpr Vec3 HeldUpright{0, -0.7071f, -0.7071f};

// One bit for each value of the enum. As `Set` allows one change a frame, held and changed
// together can only mean that the switch was up in the last frame.
template <class Enum>
struct Switches {
    std::bitset<static_cast<size_t>(Enum::Count)> Held, Changed;

    bool IsHeld(Enum which) const { return which != Enum::None && Held[static_cast<size_t>(which)]; }
    bool WentDown(Enum which) const { return IsHeld(which) && Changed[static_cast<size_t>(which)]; }
    /// False when the switch has changed in this frame already.
    bool Set(Enum which, bool held) {
        const auto index = static_cast<size_t>(which);
        // A repeated press, as from a key held down, ends here without marking a change, so
        // `WentDown` does not fire again.
        if (Held[index] == held) return true;
        if (Changed[index]) return false;
        Held[index] = held;
        Changed[index] = true;
        return true;
    }
};

/// Each entry applies one event, or answers false when that must wait for the next frame.
std::deque<std::function<bool()>> events;

std::vector<Touch> touches;
Switches<Key> keys;
Switches<PadButton> buttons;
Vec2 pointer = NoPointer, stick{0};
Vec3 acceleration = HeldUpright;
float wheel = 0;
std::string typed;
bool padUsedLast = false;

// The pointer goes into the vector, so it holds only until a touch is added or erased.
Touch* Finger(int id) {
    const auto found = std::ranges::find(touches, id, &Touch::FingerId);
    return found == touches.end() ? nullptr : &*found;
}

// For events that never have to wait: the wrapper answers true after running them.
void Enqueue(std::function<void()> event) {
    events.emplace_back([event = std::move(event)] {
        event();
        return true;
    });
}

float Direction(Key arrow, Key letter, PadButton cross) {
    return keys.IsHeld(arrow) || keys.IsHeld(letter) || buttons.IsHeld(cross) ? 1 : 0;
}

// Rescales what lies outside the dead zone to start at 0, so that there is no jump at its edge:
// 0.15 gives 0, 0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and -0.575 gives -0.5.
float BeyondDeadZone(float value) {
    return std::copysign(Clamp01((std::abs(value) - StickDeadZone) / (1 - StickDeadZone)), value);
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return touches; }
const Touch* Input::FindTouch(int fingerId) { return Finger(fingerId); }
Vec2 Input::PointerPosition() { return pointer; }
float Input::Wheel() { return wheel; }
Vec3 Input::Acceleration() { return acceleration; }
bool Input::IsHeld(Key key) { return keys.IsHeld(key); }
bool Input::IsHeld(PadButton button) { return buttons.IsHeld(button); }
bool Input::WentDown(Key key) { return keys.WentDown(key); }
bool Input::WentDown(PadButton button) { return buttons.WentDown(button); }
const std::string& Input::TypedText() { return typed; }
bool Input::PadWasUsedLast() { return padUsedLast; }

// Opposite directions held together cancel out to 0, while an arrow and its letter together still
// count as 1.
float Input::Axis(std::string_view name) {
    if (name == "Horizontal")
        return Direction(Key::Right, Key::D, PadButton::Right) - Direction(Key::Left, Key::A, PadButton::Left);
    if (name == "Vertical")
        return Direction(Key::Up, Key::W, PadButton::Up) - Direction(Key::Down, Key::S, PadButton::Down);
    if (name == "JHorizontal") return BeyondDeadZone(stick.x);
    if (name == "JVertical") return BeyondDeadZone(stick.y);
    return 0;
}

bool Input::ButtonWentDown(std::string_view name) {
    if (name == "Pause") return WentDown(Key::Escape) || WentDown(PadButton::Start);
    // An unknown name becomes `None`, which is never held, so the answer is false.
    return WentDown(KeyNamed(name).value_or(Key::None));
}

void InputFeed::FingerDown(int fingerId, Vec2 position) {
    events.emplace_back([=] {
        // A second press of a finger that is still down is dropped. One that has ended in this
        // frame must first be erased by `BeginFrame`, so the new press waits.
        if (const Touch* known = Finger(fingerId)) return known->Phase != TouchPhase::Ended;
        touches.push_back({fingerId, pointer = position, TouchPhase::Began});
        return true;
    });
}

void InputFeed::FingerMove(int fingerId, Vec2 position) {
    events.emplace_back([=] {
        Touch* touch = Finger(fingerId);
        if (!touch || touch->Phase == TouchPhase::Ended) return true;
        // Waiting keeps `Began` visible for a whole frame. Later moves within one frame overwrite
        // each other, and the last position stays.
        if (touch->Phase == TouchPhase::Began) return false;
        *touch = {fingerId, pointer = position, TouchPhase::Moved};
        return true;
    });
}

void InputFeed::FingerUp(int fingerId) {
    events.emplace_back([=] {
        Touch* touch = Finger(fingerId);
        if (touch && touch->Phase == TouchPhase::Began) return false;
        // The touch stays listed for the rest of the frame, so that readers can see it end.
        if (touch) touch->Phase = TouchPhase::Ended;
        return true;
    });
}

void InputFeed::Set(Key key, bool held) {
    events.emplace_back([=] {
        // Only a press changes who was used last; a release leaves it as it was. Running this
        // again after a wait does no harm.
        padUsedLast &= !held;
        return keys.Set(key, held);
    });
}

void InputFeed::Set(PadButton button, bool held) {
    events.emplace_back([=] {
        padUsedLast |= held;
        return buttons.Set(button, held);
    });
}

void InputFeed::SetStick(Vec2 value) {
    Enqueue([=] {
        stick = value;
        // A stick at rest or barely moved does not count as use, nor does its return to the
        // centre.
        padUsedLast |= Length(value) > 0.5f;
    });
}

void InputFeed::Hover(Vec2 position) {
    Enqueue([=] { pointer = position; });
}

void InputFeed::TurnWheel(float notches) {
    Enqueue([=] { wheel += notches; });
}

void InputFeed::SetAcceleration(Vec3 value) {
    Enqueue([=] { acceleration = value; });
}

void InputFeed::Type(std::string text) {
    Enqueue([text = std::move(text)] { typed += text; });
}

// The releases go through the queue, behind any presses still waiting there. `FingerUp` only
// queues, so `touches` does not change during the loop.
void InputFeed::ReleaseAll() {
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) Set(static_cast<Key>(key), false);
    for (int button = 0; button < static_cast<int>(PadButton::Count); ++button)
        Set(static_cast<PadButton>(button), false);
    for (const Touch& touch : touches) FingerUp(touch.FingerId);
    SetStick({0, 0});
}

// Acts at once on the state itself, so no reader sees a touch end. The queue must go too, or its
// old events would play into the fresh state.
void InputFeed::Forget() {
    events.clear();
    touches.clear();
    keys = {};
    buttons = {};
    pointer = NoPointer;
    stick = Vec2{0};
    acceleration = HeldUpright;
    wheel = 0;
    typed.clear();
    padUsedLast = false;
}

// The clearing must come before the queue runs: it erases ended touches, takes `Began` off the
// others and resets `Changed`, which are the things that waiting events wait for.
void InputFeed::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch.Phase = TouchPhase::Stationary;
    keys.Changed.reset();
    buttons.Changed.reset();
    wheel = 0;
    typed.clear();
    while (!events.empty() && events.front()()) events.pop_front();
}
