#pragma once

#include "game/MissionEnd.h"
#include "platform/core/Component.h"

class Label;

/// The title of the results screen. The animator on its object brings it in and calls the two cues.
class GUIStrikeEndWings : public Component {
public:
    Handle<Label> lblTitle;
    Handle<Object> effHangar, effVictory, effDefeat;
    END_REASON MyReason = END_REASON::Victory;

    void Init(END_REASON reason);

    void ShowEffect();
    void AnimationFinished();
};
