/*
 * Builds all the screens around a flight by calling their builders, and holds the two pieces these
 * share: the cinema shades and the pair of wings.
 */
#include "scenes/gui/mission/MissionScreens.h"

void AddMissionScreens(GuiScene& gui) {
    AddIntroScreen(gui);
    AddRespawnScreen(gui);
    AddResultScreens(gui);
    AddRankUpPopup(gui);
    AddPausePopups(gui);
}

void AddCinemaShades(Parent screen, float top, float bottom) {
    const Color shade = Theme::Faded(Theme::Night, 0.9f);
    AddSprite(AddTopContainer(screen, top), "Shade", "fade_down", Placement::Fill(), shade);
    AddSprite(AddBottomContainer(screen, bottom), "Shade", "fade_up", Placement::Fill(), shade);
}

// Amounts above 1 are meant: the angle isn't clamped, so 1.1 turns a wing 5.5 degrees past its
// rest, while the scale stops at 1. Opacity is full from 0.5 on.
void WingPair::Spread(float amount) const {
    constexpr float FoldedAngle = -55, FoldedScale = 0.3f;
    for (Sprite* wing : {&Left, &Right}) {
        wing->GetTransform().SetLocalEuler({0, 0, LerpUnclamped(FoldedAngle, 0.0f, amount)});
        wing->GetTransform().SetLocalScale(Vec3(Lerp(FoldedScale, 1, amount)));
        wing->Alpha = Clamp01(2 * amount);
    }
}

// The left root is flipped by its scale of -1, so Spread can give both wings the same angles. The
// pivot at the left end makes each wing turn about its root.
WingPair AddWings(Parent parent, float gap, float span, Color tint) {
    const auto addWing = [&](const char* name, float side) -> Sprite& {
        Widget& root = AddGroup(parent, name, Placement::Free({side * gap, 0}, {0, 0}));
        root.GetTransform().SetLocalScale({side, 1, 1});
        Sprite& wing = AddSprite(root, "Wing", "wing", Placement::Free({0, 0}, {span, span / 2}), tint);
        wing.Pivot = Spot::Left;
        return wing;
    };
    return {addWing("Left Wing", -1), addWing("Right Wing", 1)};
}
