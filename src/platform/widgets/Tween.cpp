/*
 * Applies the curve at the elapsed share of the duration; each run that does not loop applies its
 * last value, then raises Finished once.
 */
#include "platform/widgets/Tween.h"

void Tween::Restart() {
    playing_ = true;
    startTime_ = Time::UnscaledNow();
    Apply(Shape(0));
}

void Tween::OnFrame() {
    if (!playing_) return;
    const float progress = Duration > 0 ? (Time::UnscaledNow() - startTime_) / Duration : 1;
    Apply(Shape(progress));
    if (loops_ || progress < 1) return;
    playing_ = false;
    Finished.Raise();
}
