#pragma once

#include "ui/MenuWidget.h"

class Label;
class PriceLabel;

/// The popup that opens a weapon or a mission early, for gold. Its data is the kind, the price, the id and a text.
class WidgetUnlockSooner : public MenuWidget {
public:
    Handle<Label> lblMain;
    Handle<PriceLabel> lblSpendAmount;

    std::string UnlockKind;  ///< "Missile" or "Mission"
    int SpendGoldAmount = 0, UnlockID = 0;

    void SetData(const std::string& serializedData) override;
    void btnUnlock_Clicked();
};
