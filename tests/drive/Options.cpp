// The word with which a script sees whether the settings have taken hold.

#include "combat/InputControls.h"
#include "drive/Verbs.h"
#include "game/sound/SoundManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Text.h"
#include "ui/hud/touch/GUILookTouchPad.h"

namespace {

const Probe optionsProbe("options: the sound and music volumes, the quality and the look sensitivity in force",
                         [](const Args&) {
                             return Format("{0} {1} {2} {3}", AudioListener::Volume,
                                           SoundManager::Me->BackgroundMusicMaxVolume, Screen::Quality,
                                           InputControls::Me->LookTouch->SettingSensitivity);
                         });

}  // namespace
