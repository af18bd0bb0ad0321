#pragma once

#include "ui/MenuWidget.h"

class Button;
class Label;
class PriceLabel;
class Sprite;

/// Shown to a player who has been shot down in a match: it counts down to a free respawn, and sells one at once.
class WidgetWaiting4Spawn : public MenuWidget {
public:
    static inline Handle<WidgetWaiting4Spawn> Me;

    Handle<Button> btnRespawnFree, btnRespawnPaid;
    Handle<PriceLabel> lblRespawnPrice;
    Handle<Label> lblRespawnTimer;
    Handle<Label> lblAirForce;  ///< the spectator's camera names the pilot that it follows here
    Handle<Sprite> sprSlider;   ///< a free widget, which narrows as the time runs out

    float Timer = 0;
    int IntTimer = 0;  ///< the whole seconds on show
    int RespawnCost = 0;

    void SetData(const std::string& data) override;
    void btnSpawnedFree_Clicked();
    void btnSpawnedPaid_Clicked();

private:
    void OnStart() override { Me = this; }
    void OnScreenFrame() override;
    void OfferFreeRespawn(bool free);
    bool CanRespawn() const;
};
