/*
 * Follows ShowPercent with its own alpha, while the logo fades from the first frame and the black
 * after FadeStart seconds, both stopping at 0.
 */
#include "ui/startup/WidgetSplashScreen.h"

#include "platform/widgets/Widget.h"

void WidgetSplashScreen::OnStart() {
    PickTip();
    startTime_ = Time::Now();
}

void WidgetSplashScreen::OnScreenFrame() {
    const auto fade = [this](Widget& widget) {
        widget.Alpha = std::max(widget.Alpha - FadeSpeed * Time::Delta(), 0.0f);
    };
    GetComponent<Widget>()->Alpha = ShowPercent;
    fade(*Logo);
    if (Time::Now() > startTime_ + FadeStart) fade(*BlackBack);
}
