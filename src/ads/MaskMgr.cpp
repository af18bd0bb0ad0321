#include "ads/MaskMgr.h"

#include "platform/widgets/TextInput.h"

void MaskMgr::SetShown(bool shown) {
    if (_Instance) shown ? _Instance->Show() : _Instance->Hide();
}

void MaskMgr::OnStart() {
    if (_Instance) return;
    _Instance = this;
    GetObject().KeepAcrossScenes();
}

void MaskMgr::OnFrame() {
    // Typing a name with "ms" in it must not lock the screen.
    if (!TextInput::GameKeyHeld(Key::M)) return;
    if (TextInput::GameKeyWentDown(Key::S)) Show();
    if (TextInput::GameKeyWentDown(Key::H)) Hide();
}
