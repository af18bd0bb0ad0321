#include "platform/widgets/FocusGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Shortcut.h"
#include "platform/widgets/TextInput.h"

namespace {

/// How much a step aside counts against a button, beside a step along the direction pressed.
constexpr float AsideWeight = 2;

struct Direction {
    Key BoundKey;
    PadButton BoundButton;
    Vec2 Way;
};
constexpr Direction Directions[] = {{Key::Right, PadButton::Right, {1, 0}},
                                    {Key::Left, PadButton::Left, {-1, 0}},
                                    {Key::Up, PadButton::Up, {0, 1}},
                                    {Key::Down, PadButton::Down, {0, -1}}};

bool CanBeReached(Button& button) {
    return button.IsRunning() && button.Interactive && Canvas::WidgetAt(button.ScreenRect().Center()) == &button;
}

/// The button nearest `from` in the direction `way`, or null.
Button* Nearest(const std::vector<Button*>& buttons, Button& from, Vec2 way) {
    const Vec2 start = from.ScreenRect().Center();
    Button* best = nullptr;
    float bestCost = INFINITY;
    const Vec2 side(-way.y, way.x);
    for (Button* button : buttons) {
        const Rect rect = button->ScreenRect();
        const Vec2 offset = rect.Center() - start;
        // A step aside counts only beyond the button's own edge, so that a wide row is not passed over for a
        // narrower button further on that happens to sit closer to the line.
        const float reach = glm::dot(glm::abs(side), rect.Size() * 0.5f);
        const float along = glm::dot(offset, way), aside = std::max(0.0f, std::abs(glm::dot(offset, side)) - reach);
        // Half a pixel each way, so that the buttons of one row or column do not count as beside each other.
        if (button == &from || along < 0.5f) continue;
        if (const float cost = along + AsideWeight * aside; cost < bestCost) {
            best = button;
            bestCost = cost;
        }
    }
    return best;
}

/// Where the walk starts: the highest row, and in it the first in the order of the tree, which is that of reading.
Button* Topmost(const std::vector<Button*>& buttons) {
    Button* top = buttons.front();
    for (Button* button : buttons)
        if (button->ScreenRect().Center().y > top->ScreenRect().Center().y + 1) top = button;
    return top;
}

}  // namespace

std::vector<Button*> FocusGroup::Reachable() const {
    std::vector<Button*> buttons = GetObject().GetAllInTree<Button>();
    std::erase_if(buttons, [](Button* button) { return !CanBeReached(*button); });
    return buttons;
}

void FocusGroup::OnFrame() {
    const bool touched =
        std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.Phase == TouchPhase::Began; });
    if (touched || TextInput::Focused()) return Drop();
    if (focused_ && !CanBeReached(*focused_)) Drop();

    for (const Direction& direction : Directions) {
        if (!Input::WentDown(direction.BoundKey) && !Input::WentDown(direction.BoundButton)) continue;
        if (direction.Way.y != 0 && !WalksUpAndDown) continue;
        const std::vector<Button*> buttons = Reachable();
        if (buttons.empty()) return Drop();
        if (!focused_) return MoveTo(Topmost(buttons));
        if (Button* next = Nearest(buttons, *focused_, direction.Way)) MoveTo(next);
        break;
    }
    PlaceFrame();
}

void FocusGroup::MoveTo(Button* button) {
    focused_ = button;
    std::erase_if(armed_, [](const Armed& armed) { return !armed.Target || !armed.Press; });
    if (button && std::ranges::none_of(armed_, [&](const Armed& armed) { return armed.Target == button; })) {
        Shortcut& press = button->GetObject().Add<Shortcut>(Key::None, PadButton::None);
        press.Focus = true;
        armed_.push_back({button, press});
    }
    for (const Armed& armed : armed_) {
        const bool on = armed.Target == button;
        armed.Press->BoundKey = on ? Key::Enter : Key::None;
        armed.Press->BoundButton = on ? PadButton::A : PadButton::None;
    }
    PlaceFrame();
}

void FocusGroup::PlaceFrame() {
    if (!Frame) return;
    Frame->SetActive(focused_ != nullptr);
    if (!focused_) return;
    const Rect target = focused_->ScreenRect();
    Widget* parent = Frame->GetObject().Parent()->GetInParents<Widget>();
    const Vec2 a = parent->ToLocal(target.Min), b = parent->ToLocal(target.Max);
    Frame->Place((a + b) * 0.5f, glm::abs(b - a));
}
