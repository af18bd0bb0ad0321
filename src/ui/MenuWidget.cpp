/*
 * Plays a screen's queued show and hide requests. `Show` and `Hide` merely queue; `OnFrame` works
 * on the head, removes it when its animation is done, and switches the object off once the queue
 * is empty and the screen hidden.
 */
#include "ui/MenuWidget.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/widgets/Widget.h"

namespace {

// Close enough to the end counts as finished; the percentage is then set to exactly 1 or 0.
constexpr float ShownAbove = 0.99f, HiddenBelow = 0.01f;
constexpr float PulsesPerSecond = 100;

}  // namespace

void MenuWidget::Show(float delay, const std::string& serializedData) {
    if (!showQueue_.empty() && showQueue_.front().Show) return;
    showQueue_.push_back({true, Time::UnscaledNow() + delay, serializedData});
    // Screens are built transparent, so that none is seen while the manager runs them once at start-up.
    if (Widget* panel = GetComponent<Widget>()) panel->Alpha = 1;
    SetActive(true);
}

void MenuWidget::Hide() {
    if (!showQueue_.empty() && !showQueue_.front().Show) return;
    showQueue_.push_back({false, Time::UnscaledNow(), ""});
}

void MenuWidget::SetData(const std::string& serializedData) {
    widgetData = Split(serializedData, '#');
    dataWasSet_ = true;
}

bool MenuWidget::IsOpen() const {
    // The last request in the queue decides, since it is the state the screen will end in.
    return IsActive() && (showQueue_.empty() ? LastStateIsShow : showQueue_.back().Show);
}

int MenuWidget::DataInt(size_t field) const {
    const auto number = field < widgetData.size() ? ParseInt(widgetData[field]) : std::nullopt;
    if (!number) throw std::invalid_argument(Format("no number in field {0} of \"{1}\"", field, Join(widgetData, "#")));
    return *number;
}

void MenuWidget::OnFrame() {
    if (!showQueue_.empty()) showQueue_.front().Show ? RunShow() : RunHide();
    if (showQueue_.empty() && !LastStateIsShow) SetActive(false);
    RunPulse();

    containers_.Apply(GetObject(), ShowPercent);
    // A second tap on a screen that is fading out would buy twice, or close the popup beneath it.
    if (Widget* panel = GetComponent<Widget>()) panel->Locked = !IsOpen();
    OnScreenFrame();
}

void MenuWidget::RunShow() {
    const SHOW head = showQueue_.front();
    // The data is applied at once, even while the delay still runs. The flag is cleared by
    // `RunHide`, so later shows without a hide between them keep the old data.
    if (!std::exchange(dataApplied_, true)) {
        SetData(head.Data);
        UpdateGUIInfo();
    }
    if (LastStateIsShow) return showQueue_.pop_front();

    ShowPercent = ShowCurve((Time::UnscaledNow() - head.Delay) * AnimationTimeMultiplyer);
    IsShowing = ShowPercent <= ShownAbove;
    if (IsShowing) return;
    showQueue_.pop_front();
    ShowPercent = 1;
    LastStateIsShow = true;
    SettledDown();
}

void MenuWidget::RunHide() {
    dataApplied_ = false;
    if (LastStateIsShow) {
        // Time counts from the request, so a hide that waited behind a show starts part-way
        // through its curve.
        ShowPercent = 1 - HideCurve((Time::UnscaledNow() - showQueue_.front().Delay) * AnimationTimeMultiplyer);
        if (ShowPercent >= HiddenBelow) return;
        ShowPercent = 0;
        LastStateIsShow = false;
    }
    showQueue_.pop_front();
}

void MenuWidget::RunPulse() {
    // At 60 frames a second this adds about 1.67, so every frame is due; at 200 it is every second
    // one.
    secondTimer_ += Time::UnscaledDelta() * PulsesPerSecond;
    const bool due = secondTimer_ >= 1;
    UpdateOnSecond = due && dataWasSet_;
    if (due) secondTimer_ = 0;
}
