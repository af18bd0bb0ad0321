/*
 * Lays out the days of the reward and then gathers today's without waiting for a press. Reset
 * draws the state and schedules btnQuestionMark_Clicked, which either takes the reward that is due
 * or shows the countdown. While the countdown is up, OnFrame renews it and starts over with Reset
 * once a reward falls due.
 */
#include "ui/rewards/GUIDailyRewardBig.h"

#include "data/CommonDB.h"
#include "net/PacketManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/GUIManager.h"
#include "ui/rewards/RewardCountdown.h"

namespace {

// A float, so that the division in Reset keeps its fraction.
constexpr float LastDay = GameClient::RewardDays - 1;
constexpr float LeastProgress = 0.01f;

}  // namespace

void GUIDailyRewardBig::Reset() {
    const GameClient& client = *GameManager::Client;
    for (const auto& label : {lblRewardAmount, lblOK, lblCountdown}) label->SetActive(false);
    lblGather->SetActive(true);
    const int league = CommonDB::TrophyToLeague(client.score);
    for (int day = 0; day < std::ssize(lblRewards); ++day) {
        lblRewards[day]->Text = Format("{0:N0}", CommonDB::DailyReward(league, day));
        TodayMarks[day]->SetActive(day == client.reward_day);
        TakenMarks[day]->SetActive(day < client.reward_day);
    }
    // If RewardDays were 7, day 3 would give 3 / 6 + 0.01 = 0.51. The small addition keeps the bar
    // from being empty on day 0.
    prgReward->SetValue(static_cast<float>(client.reward_day) / LastDay + LeastProgress);
    CallLater(0, [this] { btnQuestionMark_Clicked(); });
}

void GUIDailyRewardBig::btnQuestionMark_Clicked() {
    lblGather->SetActive(false);
    lblOK->SetActive(true);
    if (!PacketManager::IsDailyRewardDue()) {
        lblCountdown->Text = RewardCountdown();
        // After a reward has been taken its amount stays in view, and a further press does not put
        // the countdown beside it.
        return lblCountdown->SetActive(!lblRewardAmount->IsActive());
    }
    TakenMarks.at(GameManager::Client->reward_day)->SetActive(true);
    lblRewardAmount->Text = Format("{0:N0}", PacketManager::ShopDailyReward());
    lblRewardAmount->SetActive(true);
    GUIManager::UpdateGUIGold();
}

void GUIDailyRewardBig::btnOK_Clicked() { GUIManager::GoBacK(); }

void GUIDailyRewardBig::OnFrame() {
    if (!lblCountdown->IsActive()) return;
    lblCountdown->Text = RewardCountdown();
    // Reset hides the countdown, so the check at the top stops this from running again on the next
    // frame.
    if (PacketManager::IsDailyRewardDue()) Reset();
}
