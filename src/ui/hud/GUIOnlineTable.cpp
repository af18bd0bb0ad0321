/*
 * Fills a fixed number of rows from the match's roster and later refreshes their scores.
 * Initialize must run first, because the rows do not exist before it.
 */
#include "ui/hud/GUIOnlineTable.h"

#include "game/MissionManager.h"
#include "ui/hud/GUIOnlineTableItem.h"

void GUIOnlineTable::Initialize() {
    const auto& players = MissionManager::OnlinePlayers;
    for (size_t i = 0; i < OnlineItems.size(); ++i) {
        Handle<GUIOnlineTableItem>& row = OnlineItems[i];
        // Rows are cloned once and reused by later calls, so the offset is not added twice.
        if (!row) {
            row = SampleItem.CloneUnder(GetObject());
            Transform& place = row->GetTransform();
            place.SetLocalPosition(place.LocalPosition() + WorldUp * static_cast<float>(i) * ItemDist);
        }
        // Rows beyond the roster get null and hide themselves; players beyond the last row are not
        // listed.
        row->SetPlayer(i < players.size() ? players[i] : nullptr);
    }
}

void GUIOnlineTable::RefreshTable() {
    for (GUIOnlineTableItem* row : OnlineItems)
        if (row && row->MyPlayer) row->RefreshScore();
}
