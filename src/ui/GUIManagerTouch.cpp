/*
 * Interprets free drags and taps by the current section: the endless map handles its own, while
 * the hangar sections turn them into camera movement or a switch between `Home` and
 * `FreeHangarCam`.
 */
#include "game/hangar/HangarCamera.h"
#include "game/hangar/HangarManager.h"
#include "ui/GUIManager.h"
#include "ui/hangar/GUITop.h"
#include "ui/map/WidgetEndlessSelectMission.h"

namespace {

// A drag of 100 along both axes adds 1.5 to the angle and takes 30 off the height.
constexpr float TurnPerDrag = 0.015f, RisePerDrag = -0.3f;

}  // namespace

void GUIManager::FreeTouch_Move(Vec2 smoothAxis, Vec2 exactDelta, Vec2) {
    // The map gets the finger's own way, so it does not coast as the camera does.
    if (IsCurrent(SECTION::SelectMissionEndless)) return Endless->MoveIranMap(exactDelta);
    const bool showsHangar =
        IsCurrent(SECTION::Home) || IsCurrent(SECTION::Missiles) || IsCurrent(SECTION::FreeHangarCam);
    if (showsHangar && HangarManager::Me) {
        HangarCamera& camera = *HangarManager::Me->HangCamera;
        camera.PromoAngle += smoothAxis.x * TurnPerDrag;
        camera.PromoHeight += smoothAxis.y * RisePerDrag;
    }
}

void GUIManager::FreeTouch_Tap(Vec2 screenPos) {
    if (IsCurrent(SECTION::SelectMissionEndless)) {
        Endless->User_Taped(screenPos);
    } else if (IsCurrent(SECTION::FreeHangarCam)) {
        GoToSection(SECTION::Home);
    } else if (IsCurrent(SECTION::Home)) {
        TopWidget->SetActive(false);
        GoToSection(SECTION::FreeHangarCam);
    }
}
