#include "ads/MaskMgr.h"

#include "platform/input/Input.h"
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
    if (!Input::IsHeld(Key::M) || TextInput::Focused()) return;
    if (Input::WentDown(Key::S)) Show();
    if (Input::WentDown(Key::H)) Hide();
}
