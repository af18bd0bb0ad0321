#pragma once

#include "ui/MenuWidget.h"

class PriceLabel;

/// The popup that refills the energy for gold or for a video. Its data is the price.
class WidgetFillEnergy : public MenuWidget {
public:
    Handle<PriceLabel> lblSpendAmount;
    int SpendGoldAmount = 0;

    void SetData(const std::string& serializedData) override;
    void btnChargeAll_Clicked();
    void btnTapsell_Clicked();
};
