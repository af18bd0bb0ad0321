/*
 * Runs the title of the results screen: `Init` stores the outcome and triggers the animation,
 * whose cues light the matching effect and tell `WidgetStrikeEnded` to go on with the scores.
 */
#include "ui/mission/GUIStrikeEndWings.h"

#include "ads/AdvertisementManager.h"
#include "data/GameDic.h"
#include "platform/core/Animator.h"
#include "platform/widgets/Label.h"
#include "ui/mission/WidgetStrikeEnded.h"

void GUIStrikeEndWings::Init(END_REASON reason) {
    MyReason = reason;
    for (Object* effect : {effVictory, effHangar, effDefeat}) effect->SetActive(false);
    SetActive(true);
    GetComponent<Animator>()->SetTrigger("start");

    // The reason's value is the index, so this order has to follow that of `END_REASON`.
    constexpr Dic Titles[] = {Dic::victory, Dic::defeat, Dic::to_hangar, Dic::lost_connection};
    lblTitle->Text = GameDic::tr(Titles[static_cast<int>(reason)]);
    AdvertisementManager::Arm(AdTrigger::Results);
}

// A lost connection shares the hangar's effect.
void GUIStrikeEndWings::ShowEffect() {
    (MyReason == END_REASON::Victory  ? effVictory
     : MyReason == END_REASON::Defeat ? effDefeat
                                      : effHangar)
        ->SetActive(true);
}

void GUIStrikeEndWings::AnimationFinished() { WidgetStrikeEnded::Me->WingAnimationFinished(); }
