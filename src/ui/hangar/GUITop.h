#pragma once

#include "platform/core/Component.h"

class Label;
class Sprite;

/// The hangar's top bar. It keeps the energy gauge; the screen manager fills in the rest of it.
class GUITop : public Component {
public:
    Handle<Sprite> icnAvatar, prgEnergy;
    Handle<Label> lblEnergyRemainingTime, lblFull;
    Handle<Object> EnergyEffect;

    float Timer = 0;          ///< seconds to the next refresh
    bool JustEnabled = true;  ///< what was recharged while the bar was away is not announced
    float PrevEnergyFillAmount = 0;

    static bool IsEnergyFull();

    void btnEnergy_Clicked();
    void btnProfile_Clicked();

private:
    void OnEnable() override { JustEnabled = true; }
    void OnFrame() override;
    void Refresh();
};
