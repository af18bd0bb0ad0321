#pragma once

#include <vector>

#include "platform/core/Component.h"

class Label;
class ProgressBar;

/// The ladder of daily rewards. It claims today's by itself, if that is due.
class GUIDailyRewardBig : public Component {
public:
    Handle<Label> lblRewardAmount, lblGather, lblOK;
    Handle<ProgressBar> prgReward;
    // One of each for every day.
    std::vector<Handle<Label>> lblRewards;
    std::vector<Handle<Object>> TodayMarks, TakenMarks;
    /// Stands in for the amount when there is nothing to claim yet.
    Handle<Label> lblCountdown;

    void Reset();
    void btnQuestionMark_Clicked();
    void btnOK_Clicked();

private:
    void OnFrame() override;
};
