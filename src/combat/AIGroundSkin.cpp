/*
 * Switches the damage effects of one ground unit's look, and turns bullets that enter its trigger
 * volume into hits on the unit that wears it.
 */
#include "combat/AIGroundSkin.h"

#include "combat/Instrument.h"
#include "combat/TurretBullet.h"
#include "platform/core/Animator.h"
#include "platform/core/TriggerVolume.h"

namespace {

void Switch(Object* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void AIGroundSkin::OnWake() {
    auto* volume = GetComponent<TriggerVolume>();
    if (!volume) return;
    volume->Entered += [this](Object& visitor) {
        // The handler is attached before Initialize has named the wearer, so a bullet that enters
        // earlier does nothing.
        if (auto* bullet = visitor.Get<TurretBullet>(); bullet && MyInstrument) bullet->HitGoalBody(*MyInstrument);
    };
}

void AIGroundSkin::Initialize(Instrument& instrument) {
    // Starts the skin undamaged, whichever effects were left switched on in the template it was
    // cloned from.
    for (Object* effect : {EffHalfLife, EffMoreLife, EffDeadLife}) Switch(effect, false);
    Switch(WaterLine, true);
    SetActive(true);
    MyAnim = GetComponent<Animator>();
    MyInstrument = instrument;
}

void AIGroundSkin::ShowEffHalfLife() { Switch(EffHalfLife, true); }

void AIGroundSkin::ShowEffMoreLife() { Switch(EffMoreLife, true); }

void AIGroundSkin::ShowEffDeadLife() {
    Switch(EffDeadLife, true);
    Switch(WaterLine, false);
    if (MyAnim) MyAnim->SetTrigger("Death");
}
