#pragma once

#include "platform/core/Component.h"
#include "platform/core/Curve.h"

class Label;
class Sprite;

/// The hangar's gift box, which fidgets while the daily reward is waiting.
class GUIDailyRewardSmall : public Component {
public:
    Handle<Sprite> icnBox;
    Handle<Label> lblRewardTime, lblRewardIsReady;
    Curve ClosedBoxScaleCurve, ClosedBoxRotCurve, WarningCurve;
    float AnimSpeedMltplyr = 1, AnimScaleAmountMltplyr = 1, AnimRotAmountMltplyr = 1, WarningSpeedMltplyr = 1;
    Color colDefault = White, colWarning = White;

    void btnMain_Clicked();
    void UpdateGuiInfo();

private:
    void OnFrame() override;
};
