#include "ui/rewards/GUIDailyRewardSmall.h"

#include "net/PacketManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/GUIManager.h"
#include "ui/rewards/RewardCountdown.h"

void GUIDailyRewardSmall::btnMain_Clicked() {
    // Before the reward is due the popup pays nothing and counts down to it, so the box is never a dead button.
    GUIManager::ShowPopupMessage(POPUP::DailyRewardPopup);
}

void GUIDailyRewardSmall::UpdateGuiInfo() {
    const bool due = PacketManager::IsDailyRewardDue();
    lblRewardIsReady->SetActive(due);
    lblRewardTime->SetActive(!due);
    lblRewardTime->Text = RewardCountdown();
}

void GUIDailyRewardSmall::OnFrame() {
    const bool ready = lblRewardIsReady->IsActive();
    const float beat = Time::Now() * AnimSpeedMltplyr;
    if (ready)
        lblRewardIsReady->Tint = glm::mix(colDefault, colWarning, WarningCurve(Time::Now() * WarningSpeedMltplyr));
    Transform& box = icnBox->GetTransform();
    box.SetLocalScale(Vec3(ready ? ClosedBoxScaleCurve(beat) * AnimScaleAmountMltplyr : 1));
    box.SetLocalEuler({0, 0, ready ? ClosedBoxRotCurve(beat) * AnimRotAmountMltplyr : 0});
}
