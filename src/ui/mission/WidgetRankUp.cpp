/*
 * Looks the league up from the player's score each time the popup opens, and shows its icon, prize
 * and name to the fanfare.
 */
#include "ui/mission/WidgetRankUp.h"

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/GUIManager.h"

void WidgetRankUp::SetData(const std::string& data) {
    MenuWidget::SetData(data);
    // The score has to include the latest gain by now, or the old league would be announced.
    const CommonDB::LeagueData& league = CommonDB::LeagueOf(GameManager::Client->score);
    effRank->SetActive(true);
    icnLeague->SpriteName = Format(GameDic::tr(Dic::rank_icon), league.Category);
    lblLeaguePrize->Text = std::to_string(league.PrizeMoney);
    lblLeagueName->Text = league.Name;
    GetComponent<AudioSource>()->Play();
}

void WidgetRankUp::btnOK_Clicked() { GUIManager::GoBacK(); }
