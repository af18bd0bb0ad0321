/*
 * Shows one text in the dialog, adds up unscaled frame time while it is visible, and hides it once
 * two seconds are reached.
 */
#include "ads/DialogMgr.h"

#include "platform/widgets/Label.h"

namespace {

constexpr float ShownSeconds = 2;

}  // namespace

void DialogMgr::ShowDialog(const std::string& text) {
    dialog->SetActive(true);
    info->Text = text;
    isShow = true;
}

void DialogMgr::OnStart() {
    if (_Instance) return;
    _Instance = this;
    GetObject().KeepAcrossScenes();
}

void DialogMgr::OnFrame() {
    if (!isShow) return;
    waiteTime += Time::UnscaledDelta();
    if (waiteTime < ShownSeconds) return;
    isShow = false;
    // Reset here, so the next dialog starts with its full time.
    waiteTime = 0;
    dialog->SetActive(false);
}
