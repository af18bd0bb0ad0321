/*
 * Sets up particle effects and short entrance animations. The particle makers only fill in
 * settings, while AddShockwave and StampOnShow describe a pose for a fraction from 0 to 1 and
 * leave its timing to AnimateOnShow. That function wraps the pose in a single Animator state, with
 * the delay and the sound built in.
 */
#include "scenes/gui/kit/Flourishes.h"

#include "platform/audio/Audio.h"
#include "platform/core/Animator.h"
#include "platform/core/Curve.h"

SpriteParticles& AddSparkBurst(Parent parent, const Placement& place, Color color) {
    auto& sparks = AddPlaced<SpriteParticles>(parent, "Sparks", place);
    sparks.SpriteName = "sparkle";
    sparks.Tint = color;
    sparks.Count = 48;
    sparks.Lifetime = {0.7f, 1.7f};
    sparks.Speed = {200, 1000};
    sparks.Diameter = {12, 34};
    sparks.Stretch = {1.2f, 0.55f};
    sparks.Gravity = 70;
    return sparks;
}

SpriteParticles& AddEmbers(Parent parent, const Placement& place, Color color) {
    auto& embers = AddPlaced<SpriteParticles>(parent, "Embers", place);
    embers.Tint = color;
    embers.Loops = true;
    embers.Count = 44;
    embers.Lifetime = {3, 7};
    embers.Speed = {25, 80};
    // By speed and lifetime alone a mote covers from 25 * 3 = 75 to 80 * 7 = 560 units, which the
    // place should leave room for.
    embers.Diameter = {8, 22};
    embers.Direction = {70, 100};
    embers.Drag = 0;
    return embers;
}

Widget& AddShockwave(Parent parent, const Placement& place, Color color) {
    constexpr float Seconds = 0.7f, FirstScale = 0.3f;
    Widget& wave = AddGroup(parent, "Shockwave", place);
    // The body is scaled and faded in place of the wave, so the returned widget keeps its own
    // scale and alpha for the caller.
    Widget& body = AddGroup(wave, "Body", Placement::Free({0, 0}, wave.Size()));
    AddSprite(body, "Flash", "glow", Placement::Fill(), color).Additive = true;
    AddSprite(body, "Ring", "ring", Placement::Fill(), Theme::Faded(color, 0.5f)).Additive = true;
    AnimateOnShow(wave, Seconds, [&body, ease = Curve::EaseOut()](float t) {
        body.GetTransform().SetLocalScale(Vec3(Lerp(FirstScale, 1, ease(t))));
        body.Alpha = 1 - ease(t);
    });
    return wave;
}

void AnimateOnShow(const Component& widget, float seconds, std::function<void(float)> pose, float delay,
                   std::string sound) {
    AnimationState entrance{.Name = "Entrance", .Duration = delay + seconds};
    // The pose is held at 0 during the delay and at 1 after the end. With a delay of 0.5 and 0.3
    // seconds, time 0.2 gives 0, 0.65 gives 0.5 and 0.8 gives 1. The length must be above zero, as
    // it divides.
    entrance.Pose = [pose = std::move(pose), seconds, delay](float time) { pose(Clamp01((time - delay) / seconds)); };
    if (!sound.empty()) entrance.Cues = {{delay, [sound] { Audio::PlayInterface(sound); }}};
    widget.GetObject().Add<Animator>().States = {std::move(entrance)};
}

void StampOnShow(Widget& widget, float delay, std::string sound) {
    constexpr float Seconds = 0.3f, FadeShare = 0.4f;
    const Curve scale = Curve::Smooth({{0, 2.4f}, {0.65f, 0.94f}, {1, 1}});
    // The widget drops from 2.4 times its size to 0.94 after about 0.2 seconds, then settles at 1;
    // it is fully opaque after 0.12. Scale and alpha are set outright, so earlier values are lost.
    // During the delay it is invisible.
    const auto pose = [&widget, scale](float t) {
        widget.GetTransform().SetLocalScale(Vec3(scale(t)));
        widget.Alpha = Clamp01(t / FadeShare);
    };
    AnimateOnShow(widget, Seconds, pose, delay, std::move(sound));
}
