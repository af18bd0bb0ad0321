#include "scenes/GameScenes.h"

#include "platform/core/Scenes.h"
#include "scenes/LoaderScene.h"
#include "scenes/gui/MainScene.h"
#include "scenes/hangar/HangarScene.h"

void RegisterGameScenes() {
    Scenes::Register("Loader", [] { return SceneRecipe{BuildLoaderScene}; });
    Scenes::Register("GUI", [] { return SceneRecipe{BuildMainScene}; });
    RegisterHangar();
}

void LaunchGame() {
    RegisterGameScenes();
    Scenes::LoadNow("Loader");
}
