/*
 * Builds the loader's canvas, emblem, spinner and tune, and hands them to a Loading component with
 * its timings.
 */
#include "scenes/LoaderScene.h"

#include "game/Loading.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Canvas.h"
#include "scenes/gui/StartupScreens.h"

void BuildLoaderScene() {
    auto& canvas = Object::Create("Loader").Add<Canvas>();
    AddSprite(canvas, "Black", Atlas::Solid, Placement::Fill(), Rgb(0x000000));
    Widget& panel = AddGroup(canvas, "Panel");
    // The panel starts out invisible for the fade. The black sprite is its sibling and not its
    // child, so it covers the screen from the start.
    panel.Alpha = 0;
    AddEmblem(panel);

    // The tune plays on into the splash screen.
    constexpr float TuneLifetime = 5;
    Object& tune = Object::Create("Loader Tune");
    // The tune has a root object of its own, so it can outlast the canvas; its set lifetime then
    // removes it.
    tune.KeepAcrossScenes();
    tune.DestroyAfter(TuneLifetime);

    auto& loading = canvas.GetObject().Add<Loading>();
    loading.MainPanel = panel;
    loading.LoadingRing = AddStartupSpinner(panel);
    loading.aduioSrc = tune.Add<AudioSource>("music_loader", 1.0f);
    loading.FadeSpeed = 2.5f;
    loading.FadeStart = loading.AudioDelay = 0.1f;
    loading.LoadDelay = 1;
}
