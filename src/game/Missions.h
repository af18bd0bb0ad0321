#pragma once

#include "platform/core/Component.h"

/// Runs the scripts of the story operation. The tutorial is the only one.
class Missions : public Component {
public:
    static constexpr int TutorialMission = 15;

    static inline Handle<Missions> Me;

    /// Ends the running script, and starts that mission's if it has one.
    static void StartCareer(int missionNo);

private:
    void OnStart() override { Me = this; }
    void OnFrame() override;

    Sequence Tutorial();
    Sequence TeachSteering();
    Sequence TeachShooting();
    /// Also takes away whatever the script had put on the screen.
    void EndScript();

    SequenceHandle script_;
};
