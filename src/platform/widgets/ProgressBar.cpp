/*
 * Clamps a value and passes it on as the foreground's fill amount.
 */
#include "platform/widgets/ProgressBar.h"

void ProgressBar::SetValue(float value) {
    // NaN fails the comparison and becomes 0 too.
    value = value > 0 ? std::min(value, 1.0f) : 0;
    if (std::exchange(value_, value) != value) Changed.Raise();
}

void ProgressBar::Style(Painter&) {
    if (Foreground) Foreground->FillAmount = value_;
}
