#pragma once

#include "ui/MenuWidget.h"

class Button;
class Label;

/// The celebration of a fighter that has just been bought. Its data is the fighter's index.
class WidgetBuyFighter : public MenuWidget {
public:
    Handle<Button> btnBack;
    Handle<Label> lblMainText;
    std::vector<Handle<Object>> startEffects;

    void SetData(const std::string& serializedData) override;
    void Hide() override;

private:
    Sequence Celebrate(int fighter);
};
