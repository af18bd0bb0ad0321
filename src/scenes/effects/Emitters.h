#pragma once

#include "platform/render/Billboard.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Trail.h"

// The stuff that every effect is made of. Each function gives an emitter its look; the caller says when it emits.
// Sizes are the widths that the particles grow to, in world units.

inline const Color Soot = Rgb(0x48423E), GreySmoke = Rgb(0x8C8884), PaleSmoke = Rgb(0xF2F2F0);
inline const Color HotLight = Rgb(0xFFC878), WarmLight = Rgb(0xFF8A30);

/// Flames that start white hot and burn out to soot.
ParticleSystem& AddFire(Object& object, float size, Spread lifetime);
/// Flames without soot, for a fire that is seen from behind, through its own oldest part.
ParticleSystem& AddTorch(Object& object, float size, Spread lifetime);
/// Billows that swell from `startShare` of their size, rise a little and thin out.
ParticleSystem& AddSmoke(Object& object, float size, Spread lifetime, Color tint, float startShare = 0.35f);
/// An unbroken line of pale smoke behind something that burns.
Trail& AddSmokeLine(Object& object, float width, float lifetime);
/// Bright streaks that slow down, fall and cool.
ParticleSystem& AddSparks(Object& object, float width, Spread speed, Spread lifetime);
/// One picture of light, shown once, that spreads as it fades.
ParticleSystem& AddFlash(Object& object, ParticleShape shape, float size, float lifetime, Color tint);
/// A lasting light that stays at least `minScreenSize` screen heights wide.
Billboard& AddGlow(Object& object, float size, Color tint, float minScreenSize = 0);

/// Throws its object through the air, within its parent's space.
class Tossed : public Component {
public:
    Tossed(Vec3 velocity, float drag, float gravity) : velocity_(velocity), drag_(drag), gravity_(gravity) {}

private:
    void OnStep() override;

    Vec3 velocity_;
    float drag_, gravity_;
};
