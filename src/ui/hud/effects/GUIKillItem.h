#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"

class Label;
class Sprite;

/// One line of the kill feed: who shot down whom, and with what.
class GUIKillItem : public Component {
public:
    float Duration = 10;  ///< real seconds
    Handle<Label> lblKiller, lblKilled;
    Handle<Sprite> gradKiller, gradKilled, iconMissile;
    Color colOurTeam = White, colEnemyTeam = White;
    Curve curveScale;  ///< over the times 0 to 1
    Vec3 BaseScale{1};
    Vec3 DesPos{0};  ///< where it glides to

    /// Shows the line at the head of the feed. A negative `missileIndex` is a death that no weapon caused.
    void Initialize(int killerTeam, const std::string& killerName, int killedTeam, const std::string& killedName,
                    int missileIndex);

private:
    void OnFrame() override;

    float startTime_ = 0;
};
