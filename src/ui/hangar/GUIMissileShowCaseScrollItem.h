#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class Button;
class Label;
class Sprite;

/// One weapon of the showcase: its figures, and the buttons that equip it and buy its ammunition.
class GUIMissileShowCaseScrollItem : public Component {
public:
    Handle<Sprite> icnMain, icnLock;
    Handle<Object> objEquipted;
    Handle<Button> btnEquipt;
    Handle<Label> lblName, lblAmmo, lblDamage, lblSpeed, lblRate, lblTracking, lblAmmoCost;
    Handle<Label> lblUnlockScore, lblPackSize;
    Event<bool> LockShown;

    int SlotNo = 0, MissileID = 0;

    void Initialize(int missileID, int slotNo);
    void UpdateGUIInfo();

    void btnEquipt_Clicked();
    void btnBuyAmmo_Clicked();

private:
    virtual std::string CostText(int cost) const;

    bool IsLocked() const;
    void OfferEarlyUnlock() const;
};
