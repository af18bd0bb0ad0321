#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"

class Sprite;
class Widget;

/// The ring of the chase assist: it fills segment by segment, and once full it turns red and spins.
class GUIDFC : public Component {
public:
    float ShowPercent = 0;
    std::vector<Handle<Sprite>> icnPrgrs, icnBack;
    Color colGreen = White, colRed = White;
    Handle<Widget> wdgMe;
    Curve BlicnkCurve;

private:
    void OnFrame() override;
};
