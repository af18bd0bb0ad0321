/*
 * Keeps the bar at 1% or more and picks a random tip, leaving the label as it was when there are
 * none.
 */
#include "ui/startup/WaitingScreen.h"

#include "data/CommonDB.h"
#include "platform/core/Random.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"

void WaitingScreen::SetPercent(float percent) {
    constexpr float Least = 0.01f;
    progress->SetValue(std::max(Least, percent));
}

void WaitingScreen::PickTip() {
    const auto& tips = CommonDB::TipOfTheDays;
    if (!tips.empty()) lblTipOfTheDay->Text = tips[Random::Int(0, static_cast<int>(tips.size()))];
}
