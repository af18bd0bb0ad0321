/*
 * Puts the game's name into the question, and turns each of the two buttons into a stored tag.
 */
#pragma once

#include "data/CommonDB.h"
#include "data/GameDic.h"
#include "net/TarvikAnalytics.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "ui/GUIManager.h"

/// Asks whether the player likes the game, and remembers the answer.
class WidgetRateUs : public MenuWidget {
public:
    Handle<Label> lblLikegame;

    void SetData(const std::string& serializedData) override {
        MenuWidget::SetData(serializedData);
        lblLikegame->Text = Format(GameDic::tr(Dic::like_this_game), CommonDB::GameName);
    }
    void btnRate_Clicked() { Answer("rate_us", 1); }
    void btnLater_Clicked() { Answer("rate_us_delay", HangarVisitsToWait); }

private:
    // Saved as the value of "rate_us_delay" when the player puts the question off; nothing in this
    // class counts it down.
    static constexpr int HangarVisitsToWait = 30;

    // Both buttons end here. If the popup closes in another way, neither tag changes.
    void Answer(std::string_view tag, int value) {
        TarvikAnalytics::SetTag(tag, value);
        GUIManager::Dismiss(GetObject());
    }
};
