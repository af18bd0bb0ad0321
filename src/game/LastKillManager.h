#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"

class Camera;
class Instrument;

/// Shows the decisive kill in slow motion, from a camera of its own.
class LastKillManager : public Component {
public:
    enum class Effect { BackOfPlane = 0, FrontPos = 1, EnemyPlayer = 2 };

    static inline Handle<LastKillManager> Me;

    Handle<Camera> LastKillCamera;
    // All curves run over the cinematic's progress, 0 to 1. One of each list is picked at random.
    Curve TimeScaleAnimation;  ///< must stay above 0
    std::vector<Curve> CameraFOVAnimations, CameraXAngleAnimations, CameraYAngleAnimations;
    float MaxAngle = 5;           ///< degrees of tilt for each unit of the angle curves
    float AnimationDuration = 1;  ///< in real seconds

    float AnimationEndTime = -1;
    float InitFixedDeltaTime = Time::DefaultStep;
    Handle<Instrument> GoalBody;
    Effect MyEffect = Effect::BackOfPlane;
    int FOVIdx = 0, XAngleIdx = 0, YAngleIdx = 0;

    /// Starts the cinematic of that unit's death, in place of one that is running.
    static void StartEffect(Instrument& goalBody);
    static bool IsShowing();

private:
    void OnWake() override { Me = this; }
    void OnStep() override;
    void OnDisable() override;

    void Start(Instrument& goalBody);
    void Stop(float timeScale);
    void SetTimeScale(float scale) const;
    Vec3 PointBeyondGoal() const;
};
