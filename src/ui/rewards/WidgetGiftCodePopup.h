#pragma once

#include "ui/MenuWidget.h"

class Label;

/// Announces a gift code that the player has not redeemed.
class WidgetGiftCodePopup : public MenuWidget {
public:
    Handle<Label> lblCode;

    void SetData(const std::string& serializedData) override;
    void btnRedeem_Clicked();
};
