/*
 * Writes each press and release of the widget straight into the shared input state that SlotNo
 * selects, so a control stays on until its button is let go.
 */
#include "ui/hud/touch/GUIUseMissile.h"

#include "combat/InputControls.h"
#include "platform/widgets/Widget.h"

void GUIUseMissile::OnWake() {
    GetComponent<Widget>()->Pressed += [this](bool down) { OnPressed(down); };
}

void GUIUseMissile::OnPressed(bool down) const {
    switch (SlotNo) {
        case Slot::Gun: InputControls::TurretButtonDown = down; break;
        case Slot::Missile: InputControls::PrimMissleButtonDown = down; break;
        case Slot::Special: InputControls::SecMissleButtonDown = down; break;
        case Slot::Support: InputControls::CallSupport = down; break;
        case Slot::Flares: InputControls::AntiMissile = down; break;
        // This one takes a number: 1 while held, 0 on release.
        case Slot::Boost: InputControls::UserAccBrake = down ? 1 : 0; break;
    }
}
