#pragma once

#include "platform/core/Text.h"
#include "platform/widgets/Label.h"

/// A price in gold, coloured by whether the player can pay it.
class PriceLabel : public Label {
public:
    Color EnoughColor = White, NotEnoughColor = White;

    void ShowPrice(int price, int gold) {
        Text = Format("{0:N0}", price);
        Tint = price > gold ? NotEnoughColor : EnoughColor;
    }
};
