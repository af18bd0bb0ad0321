/*
 * Turns a script's words into touches, keys, stick and sensor readings for InputFeed, and offers
 * the touches as functions too. A widget is named by a path: VisibleWidgets resolves it,
 * ReachablePoint looks for a spot where the canvas finds that very widget, and AwaitReachable
 * repeats both until the spot stands still. Touches and typing are followed by a frame, so that
 * the game meets them before the script's next line. hold, release, stick, tilt and touchscreen
 * run no frame, so what they set is met in the next frame that another line runs.
 */
#include "drive/Fingers.h"

#include "drive/Driver.h"
#include "drive/Verbs.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "support/Frames.h"

namespace {

// Below the first a widget counts as invisible; above the second it is solid enough to be tapped.
// In between, as during a fade, it is listed but not yet touched.
constexpr float LeastAlpha = 0.05f, SolidAlpha = 0.5f;
constexpr float Patience = 5;
constexpr float RestingSpeed = 0.5f;  ///< pixels a frame
// Scripts number their own fingers from 1, so a tap or drag can happen while a pressed finger
// stays down.
constexpr int TapFinger = 0;

// Walks the tree depth first and notes a parent before its children, which gives the drawing order
// that "@" indexes count in. The search goes on below a match, so nested objects of one name are
// all found.
void CollectVisible(const std::vector<Object*>& objects, const std::string& name, std::vector<Object*>& found) {
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        // Skips the whole branch: whatever lies below a transparent widget is left out too, even
        // if its own alpha is 1.
        if (const Widget* widget = object->Get<Widget>(); widget && widget->Alpha < LeastAlpha) continue;
        if (object->Name == name) found.push_back(object);
        CollectVisible(object->Children(), name, found);
    }
}

Vec2 Offset(const Args& args, size_t first) {
    return Vec2(args.Number(first), args.Number(first + 1)) * Canvas::PixelsPerUnit();
}

void SetHeld(const std::string& name, bool held) {
    // "PadRT" is looked up as the pad button "RT". A name that starts with Pad but is no pad
    // button is still tried as a key, under its whole name.
    const auto button = name.starts_with("Pad") ? PadButtonNamed(name.substr(3)) : std::nullopt;
    if (button) return InputFeed::Set(*button, held);
    const auto key = KeyNamed(name);
    if (!key) throw std::runtime_error("there is no key " + name);
    InputFeed::Set(*key, held);
}

const Verb tapVerb("tap WIDGET [DX DY]: waits until a finger can reach it; offsets are in interface units, +y up",
                   [](const Args& args) {
                       // The offset counts from the point that was found reachable, which need not
                       // be the widget's centre. The shifted point is not tested again.
                       TapAt(AwaitReachable(args.Text(0)) + (args.size() > 1 ? Offset(args, 1) : Vec2(0)));
                   });

const Verb dragVerb("drag WIDGET DX DY [SECONDS]", [](const Args& args) {
    const Vec2 from = AwaitReachable(args.Text(0));
    DragAlong(from, from + Offset(args, 1), args.Number(3, 0.3f));
});

const Verb pressVerb("press FINGER WIDGET: puts finger 1, 2, ... down and leaves it there", [](const Args& args) {
    InputFeed::FingerDown(args.Int(0), AwaitReachable(args.Text(1)));
    Driver::RunFrame();
});

const Verb slideVerb("slide FINGER DX DY [SECONDS]: moves a finger that is down", [](const Args& args) {
    // The slide starts from where the finger is now, so slides in a row add up: 10 and then 20 to
    // the right end 30 from the start.
    const Touch* touch = Input::FindTouch(args.Int(0));
    if (!touch) throw std::runtime_error("that finger is not down");
    SlideFinger(touch->FingerId, touch->Position, touch->Position + Offset(args, 1), args.Number(3, 0.3f));
});

const Verb liftVerb("lift FINGER", [](const Args& args) {
    InputFeed::FingerUp(args.Int(0));
    Driver::RunFrame();
});

const Verb keyVerb("key KEY [SECONDS]: presses and releases A, Space, Esc, Left, PadA, PadRT, ...",
                   [](const Args& args) {
                       SetHeld(args.Text(0), true);
                       Driver::RunFor(args.Number(1, 0));
                       SetHeld(args.Text(0), false);
                       // Lets a frame pass with the key up, so that pressing the same key on the
                       // next line counts as a new press.
                       Driver::RunFrame();
                   });

const Verb holdVerb("hold KEY...", [](const Args& args) {
    // No frame passes between the keys, so they all go down together. They stay down over the
    // following lines until release names them.
    for (const std::string& name : args) SetHeld(name, true);
});

const Verb releaseVerb("release KEY...", [](const Args& args) {
    for (const std::string& name : args) SetHeld(name, false);
});

const Verb stickVerb("stick X Y: the gamepad's; +y is pulled back", [](const Args& args) {
    InputFeed::SetStick({args.Number(0), args.Number(1)});
});

const Verb tiltVerb("tilt X Y Z: the accelerometer's reading", [](const Args& args) {
    InputFeed::SetAcceleration({args.Number(0), args.Number(1), args.Number(2)});
});

const Verb typeVerb("type TEXT", [](const Args& args) {
    InputFeed::Type(args.Text(0));
    Driver::RunFrame();
});

const Verb eraseVerb("erase: backspaces over the whole field", [](const Args&) {
    // One backspace per character, so this covers a field of up to 200 characters.
    InputFeed::Type(std::string(200, '\b'));
    Driver::RunFrame();
});

const Verb touchScreenVerb("touchscreen: makes the device a phone, with a touch screen and a motion sensor",
                           [](const Args&) { Input::HasTouchScreen = Input::HasMotionSensor = true; });

}  // namespace

std::vector<Widget*> VisibleWidgets(const std::string& path) {
    // Each step narrows the search. For "Shop/Row@2/Buy" the first step finds each Shop below the
    // roots, the second keeps the third Row below those, and the last collects each Buy below that
    // Row.
    std::vector<Object*> scope = World::Roots(), found;
    for (const std::string& step : Split(path, '/')) {
        const Words parts = Split(step, '@');
        found.clear();
        CollectVisible(scope, parts[0], found);
        if (parts.size() > 1) {
            // The index counts from 0. One past the end, or a negative one, which the cast makes
            // huge, leaves nothing found; a word that is no number throws.
            const auto index = static_cast<size_t>(ParseInt(parts[1]).value());
            found = index < found.size() ? std::vector{found[index]} : std::vector<Object*>();
        }
        // The next step starts from the children, so "Row/Row" needs a Row inside a Row and does
        // not match the same one twice.
        scope.clear();
        for (const Object* object : found)
            scope.insert(scope.end(), object->Children().begin(), object->Children().end());
    }
    std::vector<Widget*> widgets;
    // An object without a widget can serve as a step on the way and counts for "@", but is dropped
    // from the result.
    for (const Object* object : found)
        if (Widget* widget = object->Get<Widget>()) widgets.push_back(widget);
    return widgets;
}

std::optional<Vec2> ReachablePoint(Widget& widget) {
    const Rect box = widget.ScreenRect();
    // The centre is preferred. The other spots help when something else, even a child of the
    // widget, takes the touch there; the last one lies close to the left edge.
    for (Vec2 spot :
         {Spot::Center, Vec2(0.25f, 0.5f), Vec2(0.75f, 0.5f), Vec2(0.5f, 0.75f), Vec2(0.5f, 0.25f), Vec2(0.05f, 0.5f)})
        if (Canvas::WidgetAt(box.At(spot)) == &widget) return box.At(spot);
    return std::nullopt;
}

Vec2 AwaitReachable(const std::string& path) {
    std::optional<Vec2> point;
    const auto resting = [&] {
        // Takes last time's point for comparison and clears the current one. The first check can
        // therefore never succeed, and a widget that vanishes for a moment has to be seen at rest
        // twice again.
        const auto before = std::exchange(point, std::nullopt);
        // With several widgets of that name, the first one that is solid and reachable is taken,
        // so a covered one does not block the others.
        for (Widget* widget : VisibleWidgets(path))
            if (!point && widget->ShownAlpha() > SolidAlpha) point = ReachablePoint(*widget);
        return point && before && Length(*point - *before) < RestingSpeed;
    };
    // Something that never rests, such as a bobbing icon, is tapped where it is.
    if (Driver::RunUntil(resting, Patience) || point) return *point;

    const auto widgets = VisibleWidgets(path);
    if (widgets.empty()) throw std::runtime_error("no such widget is visible");
    // Asked at the centre of the first match, so that the message can name the object lying on top
    // there.
    const Widget* cover = Canvas::WidgetAt(widgets[0]->ScreenRect().Center());
    throw std::runtime_error(cover ? "a finger there lands on " + cover->GetObject().Name : "a finger cannot reach it");
}

void TapAt(Vec2 point) {
    InputFeed::FingerDown(TapFinger, point);
    // The finger must be down for a frame of its own; lifted at once, the press and the release
    // would fall between the same two frames.
    Driver::RunFrame();
    InputFeed::FingerUp(TapFinger);
    Driver::RunFor(2 * FrameSeconds);
}

void SlideFinger(int finger, Vec2 from, Vec2 to, float seconds) {
    // At least one move, so that a duration of 0 still reaches the end and nothing is divided by
    // zero. With frames of 1/60 second, 0.3 seconds gives 18 moves.
    const int frames = std::max(1, RoundToInt(seconds / FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 makes the last fraction exactly 1, so the finger ends on the target and
        // not one step short.
        InputFeed::FingerMove(finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Driver::RunFrame();
    }
}

void DragAlong(Vec2 from, Vec2 to, float seconds) {
    InputFeed::FingerDown(TapFinger, from);
    // Lets the press be seen at the starting point before the first move.
    Driver::RunFrame();
    SlideFinger(TapFinger, from, to, seconds);
    InputFeed::FingerUp(TapFinger);
    Driver::RunFrame();
}
