#pragma once

#include "ui/MenuWidget.h"

class Label;
class PriceLabel;
class Slider;
class Sprite;

/// The popup that sells ammunition by the pack. Its data is the weapon's index.
class WidgetBuyAmmo : public MenuWidget {
public:
    Handle<Sprite> icnMain, icnSupport, icnAntiMissile;
    Handle<Label> lblTitle, lblAmmo;
    Handle<PriceLabel> lblGoldAmount;
    Handle<Slider> sldrMain;

    int MissileID = 0;
    uint8_t AmmoPacksToAdd = 1;
    int TotalBuyGold = 0;

    void SetData(const std::string& serializedData) override;
    void SliderChanged();
    void btnBuyAmmo_Clicked();
};
