/*
 * Shows one player's name, coloured by their relation to the local player, and their kills.
 */
#include "ui/hud/GUIOnlineTableItem.h"

#include "combat/Player.h"
#include "net/OnlinePlayer.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "ui/GUIManager.h"

void GUIOnlineTableItem::SetPlayer(std::shared_ptr<OnlinePlayer> player) {
    MyPlayer = std::move(player);
    SetActive(MyPlayer != nullptr);
    if (!MyPlayer) return;

    const Player& local = *Player::Me;
    // Without a local pilot nobody counts as an ally.
    const bool ally = local.MyPilot && MyPlayer->sharedData.team == local.MyPilot->Team;
    lblName->Text = GUIManager::LangFix(MyPlayer->sharedData.name);
    // The player's own row is tested first, since the player is on their own team too and would
    // otherwise get the ally colour.
    lblName->Tint = MyPlayer == local.MyOnlinePlayer ? colSelf : ally ? colAlly : colEnemy;
    SetScore(0);
}

void GUIOnlineTableItem::SetScore(int score) { lblScore->Text = Format("{0:N0}", score); }

// Needs a player: GUIOnlineTable::RefreshTable skips the rows without one.
void GUIOnlineTableItem::RefreshScore() { SetScore(MyPlayer->Kills); }
