/*
 * Ties scene names to the functions that build them and enters the loader. Registration has to
 * come first, because LoadNow is given only a name.
 */
#include "scenes/GameScenes.h"

#include "platform/core/Scenes.h"
#include "scenes/LoaderScene.h"
#include "scenes/gui/MainScene.h"
#include "scenes/hangar/HangarScene.h"
#include "scenes/levels/Levels.h"

void RegisterGameScenes() {
    Scenes::Register("Loader", [] { return SceneRecipe{BuildLoaderScene}; });
    Scenes::Register("GUI", [] { return SceneRecipe{BuildMainScene}; });
    RegisterHangar();
    RegisterLevels();
}

void LaunchGame() {
    RegisterGameScenes();
    Scenes::LoadNow("Loader");
}
