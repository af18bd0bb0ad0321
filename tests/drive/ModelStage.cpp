// The words with which a script looks at models by themselves, in place of the game.

#include "drive/Driver.h"
#include "drive/Verbs.h"
#include "game/HangarMissile.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Water.h"
#include "scenes/models/CockpitModel.h"
#include "scenes/models/FighterModel.h"
#include "scenes/models/GroundModel.h"
#include "scenes/models/MissileModel.h"

namespace {

// Kept between words, so that the next one can clear away what the last one built.
Handle<Object> stage;
// Replaced by each NewStage; the words that adjust the camera must do so after that call.
Handle<Camera> camera;

/// Clears the stage and puts the camera `distance` from `focus`, turned from dead ahead of the model and raised.
Object& NewStage(Vec3 focus, float distance, float turn, float rise) {
    // Launches an empty function in place of the game, so that nothing but the stage is set up.
    Driver::LaunchInstead([] {});
    // Switched off before it is destroyed, so that the old model is out of the picture whenever
    // the destruction takes effect.
    if (stage) stage->SetActive(false), stage->Destroy();
    stage = Object::Create("Model Stage");
    // The sun turns along with the camera, 50 degrees to one side, so that each view is lit alike:
    // a turn of 30 puts the sun at -20.
    stage->Add<Environment>().ToSun = FromEuler({-50, turn - 50, 0}) * WorldForward;
    // Starts from the direction straight ahead, tips it up by `rise`, turns it by `turn` and goes
    // `distance` along it. The pitch is negated because a negative one points upwards here.
    camera = stage->AddChild("Camera", focus + FromEuler({-rise, turn, 0}) * WorldForward * distance).Add<Camera>();
    camera->Depth = 10;
    camera->FieldOfView = 35;
    camera->GetTransform().LookAt(focus);
    return *stage;
}

const Verb fighterVerb("showfighter INDEX TURN RISE: armed and in flight, seen from those angles",
                       [](const Args& args) {
                           const int index = args.Int(0);
                           Object& parent = NewStage(Vec3(0), 11.5f, args.Number(1), args.Number(2));
                           const FighterModel model = BuildFighterModel(parent, index, ModelDetail::Full);
                           // The main weapons count up from the first missile and the secondary
                           // ones down from the last, repeating after five fighters: index 7 gets
                           // FirstMissile + 2 and LastMissile - 2.
                           for (const auto& [points, weapon] :
                                {std::pair{model.PrimMissilePos, FirstMissile + index % 5},
                                 {model.SecMissilePos, LastMissile - index % 5}})
                               for (Transform* point : points)
                                   HangarMissileTemplate().CloneUnder(point->GetObject()).ShowMissile(weapon);
                       });

const Verb cockpitVerb("showcockpit FIGHTER: the view from its seat", [](const Args& args) {
    NewStage(Vec3(0), 1, 0, 0);
    // Has to follow NewStage, which sets 35. The cockpit is then built beneath the camera itself,
    // so it stays fixed in the view.
    camera->FieldOfView = 50;
    BuildCockpitModel(camera->GetObject()).Picture->SetTexture("_MainTex", CockpitTexture(args.Int(0)));
});

const Verb unitVerb("showunit SKIN whole|Damaged|Burning|Dead: a land unit or a ship", [](const Args& args) {
    const auto skin = static_cast<GroundSkin>(args.Int(0));
    // Skins from GunShip on are looked at from 70 instead of 32. This relies on the order of the
    // enumeration, while the choice of sea or ground below asks the built model.
    Object& parent = NewStage(WorldUp * 4.0f, skin >= GroundSkin::GunShip ? 70 : 32, -55, 18);
    if (BuildGroundModel(parent, skin).IsShip)
        parent.AddChild("Sea").Add<Water>();
    else
        parent.AddChild("Ground", {0, -1, 0})
            .Add<MeshRenderer>(Mesh::Create(MeshData::Box({400, 1, 400}, Rgb(0x55663C))), Material::Create("lit"));
    // The stages of damage are child objects found by name, switched on over the model as built;
    // "whole" leaves it as it is.
    if (args.Text(1) != "whole") {
        Object* damage = parent.Find(args.Text(1));
        if (!damage) throw std::runtime_error("there is no such stage of damage");
        damage->SetActive(true);
    }
});

}  // namespace
