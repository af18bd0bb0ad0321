#pragma once

#include <memory>

#include "platform/core/Component.h"

class Label;
struct OnlinePlayer;

/// One player's row of the kill table.
class GUIOnlineTableItem : public Component {
public:
    Handle<Label> lblName, lblScore;
    Color colSelf = White, colAlly = White, colEnemy = White;
    std::shared_ptr<OnlinePlayer> MyPlayer;

    /// Without a player the row is hidden.
    void SetPlayer(std::shared_ptr<OnlinePlayer> player);
    void SetScore(int score);
    void RefreshScore();
};
