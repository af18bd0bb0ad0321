/*
 * Celebrates a purchase: SetData hides the top bar, starts the hangar animation and runs
 * Celebrate, which switches on the effects after a pause, fades in the name and then makes the
 * back button usable again.
 */
#include "ui/hangar/WidgetBuyFighter.h"

#include "data/CommonDB.h"
#include "game/hangar/HangarManager.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/GUIManager.h"
#include "ui/hangar/GUITop.h"

namespace {

constexpr float EffectsDelay = 0.5f;
constexpr float NameFadeRate = 3, NameIsShown = 0.95f;

void RunHangarAnimation(bool on) {
    if (HangarManager::Me) HangarManager::Me->objHangarAnimation->SetActive(on);
}

}  // namespace

void WidgetBuyFighter::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    GUIManager::Me->TopWidget->SetActive(false);
    // Ends a celebration still running, or two would write to the same label and button.
    StopSequences();
    StartSequence(Celebrate(DataInt(0)));
    RunHangarAnimation(true);
}

void WidgetBuyFighter::Hide() {
    MenuWidget::Hide();
    RunHangarAnimation(false);
}

Sequence WidgetBuyFighter::Celebrate(int fighter) {
    btnBack->Interactive = false;
    lblMainText->Text = CommonDB::Fighters.at(fighter).Name;
    lblMainText->Alpha = 0;
    for (Object* effect : startEffects) effect->SetActive(false);
    co_await Seconds(EffectsDelay);

    for (Object* effect : startEffects) effect->SetActive(true);
    Audio::PlayInterface("rank_up");
    // Each step covers only a share of the remaining gap, so the fade slows down near 1; it stops
    // at 0.95 and the last bit is set outright.
    while (lblMainText->Alpha < NameIsShown) {
        lblMainText->Alpha = Lerp(lblMainText->Alpha, 1.0f, NameFadeRate * Time::Delta());
        co_await NextFrame();
    }
    lblMainText->Alpha = 1;
    btnBack->Interactive = true;
}
