/*
 * Keeps the taken holds and the pace, and works out `Time::Scale` afresh from both after each
 * change: 0 while the list has an entry, otherwise the pace.
 */
#include "platform/core/TimeHold.h"

#include <algorithm>

#include "platform/core/Time.h"

void TimeHold::Take() {
    if (Taken()) return;
    taken_.push_back(this);
    Apply();
}

void TimeHold::Release() {
    if (std::erase(taken_, this) > 0) Apply();
}

bool TimeHold::Taken() const { return std::ranges::find(taken_, this) != taken_.end(); }

void TimeHold::SetPace(float pace) {
    pace_ = pace;
    Apply();
}

void TimeHold::Reset() {
    taken_.clear();
    pace_ = 1;
    Apply();
}

void TimeHold::Apply() { Time::Scale = taken_.empty() ? pace_ : 0; }
