// The words with which a script looks at a level without flying a mission.

#include "drive/Driver.h"
#include "drive/Verbs.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "scenes/levels/Levels.h"

namespace {

Handle<Camera> sightseer;

const Verb landscapeVerb("landscape LEVEL: loads that level alone, in place of the game", [](const Args& args) {
    // The launch has to come first: it is given the levels to register, and LoadNow asks for one
    // by name, such as "Level 3".
    Driver::LaunchInstead(RegisterLevels);
    Scenes::LoadNow("Level " + args.Text(0));
    Driver::RunFrame();
});

const Verb lookVerb("look X Y Z HEADING PITCH: puts a camera of the script's own there", [](const Args& args) {
    if (!sightseer) sightseer = Object::Create("Sightseer").Add<Camera>();
    sightseer->FieldOfView = 70;
    sightseer->GetTransform().SetPosition({args.Number(0), args.Number(1), args.Number(2)});
    // Heading comes before pitch in the script but second in the angles: look 0 50 0 90 10 sets
    // 10, 90, 0.
    sightseer->GetTransform().SetLocalEuler({args.Number(4), args.Number(3), 0});
    Driver::RunFrame();
});

}  // namespace
