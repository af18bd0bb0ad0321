#pragma once

#include <array>

#include "platform/core/Template.h"

class GUIOnlineTableItem;

/// The players of an online match with their kills, in the order of the roster.
class GUIOnlineTable : public Component {
public:
    Template<GUIOnlineTableItem> SampleItem;
    float ItemDist = 0;  ///< from one row to the next, upward
    std::array<Handle<GUIOnlineTableItem>, 10> OnlineItems;

    /// Lists the players of the match that is being set up.
    void Initialize();
    void RefreshTable();
};
