#include "ui/hud/GUIMissileWarning.h"

void GUIMissileWarning::SetShown(bool shown) {
    SetActive(shown);
    for (Widget* part : wdgAll) part->SetActive(shown);
}

void GUIMissileWarning::OnFrame() {
    blinkTimer_ -= Time::Delta();
    if (blinkTimer_ >= 0) return;
    blinkTimer_ = BlinkDuration;
    blink_ = !blink_;
    for (Widget* part : wdgAll) part->Tint = blink_ ? colBlink2 : colBlink1;
}
