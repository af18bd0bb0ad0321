#pragma once

#include "platform/core/Component.h"

/// Makes the widget of its object a weapon or boost button, which acts for as long as it is held.
class GUIUseMissile : public Component {
public:
    enum class Slot { Gun = 1, Missile = 2, Special = 3, Support = 4, Flares = 5, Boost = 6 };

    explicit GUIUseMissile(Slot slot) : SlotNo(slot) {}

    Slot SlotNo;

private:
    void OnWake() override;
    void OnPressed(bool down) const;
};
