#pragma once

#include <vector>

#include "platform/core/Template.h"

class Animator;
class HangarCamera;
class HangarFighter;
class HangarMissile;

/// Runs the hangar scene: it shows the chosen fighter, sets the pilots going and keeps light cones out of the lens.
class HangarManager : public Component {
public:
    static inline Handle<HangarManager> Me;

    Handle<Transform> TransSpecialPrize;  ///< the spot over which the home screen hangs its prize icon
    Handle<HangarCamera> HangCamera;
    Handle<Object> objHangarAnimation;  ///< switched on while a new fighter is celebrated
    std::vector<Handle<Transform>> LightCones;
    std::vector<Handle<HangarFighter>> Fighters;
    Template<HangarMissile> SampleMissile;
    std::vector<Handle<Animator>> PilotAnims;

    /// Shows the fighter that the home screen has selected.
    void UpdateFighterModels();
    void ShowFighter(int index);

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    Sequence StartPilot(Handle<Animator> pilot, float delay);
    std::vector<Handle<HangarMissile>> BuildMounts(HangarFighter& fighter,
                                                   const std::vector<Handle<Transform>>& places);
};
