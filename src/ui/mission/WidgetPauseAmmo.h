#pragma once

#include <array>

#include "ui/MenuWidget.h"

class Label;
class PriceLabel;
class Slider;
class Sprite;

/// Sells ammunition during a pause, with one slider for each kind. The sliders stay where the player left them.
class WidgetPauseAmmo : public MenuWidget {
public:
    /// The rows, in the order in which they are bought.
    enum Kind { Turret, Missile1, Missile2, Support, AntiMissile, KindCount };

    struct Row {
        Handle<Slider> sldAmount;
        Handle<Sprite> icnWeapon;
        Handle<Label> lblName, lblAmmo;
        int Packs = 0, Cost = 0;
    };

    std::array<Row, KindCount> Rows;
    Handle<Label> lblPrevGoldAmount;
    Handle<PriceLabel> lblGoldAmount;
    int TotalBuyGold = 0;

    void SetData(const std::string& data) override;
    void Slider_Changed();
    void btnBuyAmmo_Clicked();
    /// Moves every slider back to nothing.
    void Reset();

private:
    static int WeaponOf(int kind);
    void PriceRows();
};
