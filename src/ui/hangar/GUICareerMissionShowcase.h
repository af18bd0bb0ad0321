#pragma once

#include "ui/hangar/GUIMissileShowCaseScrollItem.h"

/// A showcase row whose price is written without grouping.
class GUICareerMissionShowcase : public GUIMissileShowCaseScrollItem {
    std::string CostText(int cost) const override { return std::to_string(cost); }
};
