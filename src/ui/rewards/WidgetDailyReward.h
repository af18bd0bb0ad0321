#pragma once

#include "ui/MenuWidget.h"
#include "ui/rewards/GUIDailyRewardBig.h"

/// The popup around the ladder of daily rewards.
class WidgetDailyReward : public MenuWidget {
public:
    Handle<GUIDailyRewardBig> GuiRewardBig;

    void SetData(const std::string& serializedData) override {
        MenuWidget::SetData(serializedData);
        GuiRewardBig->Reset();
    }
};
