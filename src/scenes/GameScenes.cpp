#include "scenes/GameScenes.h"

#include "platform/core/Scenes.h"
#include "scenes/LoaderScene.h"
#include "scenes/gui/MainScene.h"

void RegisterGameScenes() {
    Scenes::Register("Loader", [] { return SceneRecipe{BuildLoaderScene}; });
    Scenes::Register("GUI", [] { return SceneRecipe{BuildMainScene}; });
    Scenes::Register("Hangar", [] { return SceneRecipe{[] {}}; });
}

void LaunchGame() {
    RegisterGameScenes();
    Scenes::LoadNow("Loader");
}
