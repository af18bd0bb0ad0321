#pragma once

#include "ui/startup/WaitingScreen.h"

class Widget;

/// Covers the start-up. It opens as the loader left off, with the logo on black, and fades both away.
class WidgetSplashScreen : public WaitingScreen {
public:
    Handle<Widget> BlackBack, Logo;
    float FadeStart = 0;  ///< seconds before the black begins to fade
    float FadeSpeed = 1;  ///< alpha per second

private:
    void OnStart() override;
    void OnScreenFrame() override;

    float startTime_ = 0;
};
