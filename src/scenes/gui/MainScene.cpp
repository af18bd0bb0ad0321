/*
 * Builds the lasting objects of the game in one pass: server, game, sound, match channel and
 * missions first, then the interface that refers to them. References made early are handed on: the
 * game manager is given to the server once it exists, and the packet and mission managers go to
 * the in-flight screens. The mirrored widgets gathered while the screens are built end in the
 * language set-up, which therefore comes last.
 */
#include "scenes/gui/MainScene.h"

#include "data/CommonDB.h"
#include "data/Configuration.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "game/MainGameObject.h"
#include "game/MissionManager.h"
#include "net/PacketManager.h"
#include "net/RealtimeManager.h"
#include "net/ServerManager.h"
#include "platform/render/Camera.h"
#include "platform/services/socketio/SocketIOClient.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Canvas.h"
#include "scenes/Languages.h"
#include "scenes/Sound.h"
#include "scenes/ads/PublisherObjects.h"
#include "scenes/ads/PublisherScreens.h"
#include "scenes/effects/Looks.h"
#include "scenes/gui/GuiScene.h"
#include "scenes/gui/StartupScreens.h"
#include "scenes/gui/hangar/HangarScreens.h"
#include "scenes/gui/hud/HudScreens.h"
#include "scenes/gui/map/MapScreens.h"
#include "scenes/gui/mission/MissionScreens.h"
#include "scenes/gui/operations/OperationScreens.h"
#include "scenes/gui/profile/ProfileScreens.h"
#include "scenes/gui/ranking/RankingScreens.h"
#include "scenes/gui/rewards/RewardScreens.h"
#include "scenes/templates/MissionObjects.h"

namespace {

using Kind = MainGameObject::KIND;

constexpr int GameVersion = 1;

// Gives the new object its `MainGameObject` before anything else is added to it.
Object& CreateMainObject(std::string name, Kind kind) {
    Object& object = Object::Create(std::move(name));
    object.Add<MainGameObject>(kind);
    return object;
}

/// One line for each area of the game.
void AddAllScreens(GuiScene& gui) {
    AddHangarScreens(gui);
    AddOperationScreens(gui);
    AddRankingScreens(gui);
    AddProfileScreens(gui);
    AddMissionScreens(gui);
    AddRewardScreens(gui);
    AddMapScreens(gui);
    AddPublisherScreens(gui);
    // Last, so that the toast lies over everything.
    AddStartupScreens(gui);
}

ServerManager& BuildServerManager(Object& object) {
    object.Add<PacketManager>();
    auto& server = object.Add<ServerManager>();
    server.CipherPassword = Configuration::Text("cipherPassword");
    server.CommonDBInfo = CommonDB::PackagedText();

    auto& camera = object.AddChild("Loader Camera").Add<Camera>();
    camera.Clear = Camera::ClearMode::Colour;
    // With an empty mask the camera draws no objects and only clears the picture to its colour.
    camera.CullingMask = 0;
    server.LoaderCamera = camera;

    auto& overlay = AddWidget<Canvas>(object, "Loader Overlay");
    // The start-up overlay is a canvas of its own, apart from the one that `GuiScene` sets up, and
    // is filled from back to front: black, emblem, spinner, user id.
    overlay.Depth = 1;
    server.UI = overlay.GetObject();
    AddSprite(overlay, "Black", Atlas::Solid, Placement::Fill(), Rgb(0x000000));
    AddEmblem(overlay);
    AddStartupSpinner(overlay);
    server.lblUserId = AddLabel(overlay, "User Id", "", TextStyle::Small, Placement::BottomRow(Theme::Gap, 24));
    server.lblUserId->Alpha = 0.4f;
    return server;
}

void BuildMatchChannel(Object& object) {
    // The client has its address before the `RealtimeManager` joins it on the object.
    object.Add<SocketIOClient>().Url = Configuration::Text("matchServer");
    object.Add<RealtimeManager>();
}

}  // namespace

void BuildMainScene() {
    // First, so that it wakes first and switches the others off before they have woken.
    ServerManager& server = BuildServerManager(CreateMainObject("Server Manager", Kind::ServerManager));

    Object& root = CreateMainObject("Game Manager", Kind::GameManager);
    auto& game = root.Add<GameManager>();
    game.MatEngine = AfterburnerMaterial();
    game.Version = GameVersion;
    // The server object is made before the game manager, so the link can be set only now.
    server.GM = game;

    BuildPublisherObjects();
    BuildSound(CreateMainObject("Sound", Kind::Generic));
    BuildMatchChannel(CreateMainObject("Realtime Manager", Kind::Generic));
    Object& missions = CreateMainObject("Mission Manager", Kind::MissionManager);
    BuildMissionManager(missions);
    BuildStrikeTime(CreateMainObject("Strike Time", Kind::StrikeTimeParent));

    // `gui` is only a builder and ends with this function; the widgets belong to the root object
    // and stay.
    GuiScene gui(CreateMainObject("UI Root (3D)", Kind::UIManager));
    // These come before the other areas because the settings panel looks for an existing touch pad
    // among the sections.
    AddHudScreens(gui, *missions.Get<MissionManager>(), *server.GetComponent<PacketManager>());
    AddAllScreens(gui);
    // Every `Mirror` call must have been made by now, or `Mirrored` would lack those widgets.
    game.Dic = BuildLanguages(root, gui.Mirrored);
}
