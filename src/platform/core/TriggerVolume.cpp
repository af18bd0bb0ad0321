/*
 * Finds the probes that entered a box during the last step, then tells the listeners. Each probe's
 * path since the previous test is checked against each running volume, and `inside_` tells a new
 * entry from a stay.
 */
#include "platform/core/TriggerVolume.h"

#include <algorithm>

// Starts the path here, so that the way from where it was last switched off does not count.
void TriggerProbe::OnEnable() {
    Roster::OnEnable();
    lastPosition_ = GetTransform().Position();
}

// Narrows the part of the path, 0 to 1, that lies between each pair of faces. With half 1, start
// -3 and travel 6, that axis leaves 1/3 to 2/3.
bool TriggerVolume::Crosses(Vec3 from, Vec3 to) const {
    const Vec3 start = GetTransform().ToLocal(from) - Center;
    const Vec3 travel = GetTransform().ToLocal(to) - Center - start;
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = Size[axis] / 2;
        if (travel[axis] == 0) {
            if (std::abs(start[axis]) > half) return false;
            continue;
        }
        const float a = (-half - start[axis]) / travel[axis], b = (half - start[axis]) / travel[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

void TriggerVolume::TestAll() {
    // Handlers switch things on and off, so they run only after the search.
    std::vector<std::pair<TriggerVolume*, TriggerProbe*>> entries;
    for (TriggerVolume* volume : Running()) {
        const auto before = std::exchange(volume->inside_, {});
        for (TriggerProbe* probe : TriggerProbe::Running()) {
            if (!volume->Crosses(probe->lastPosition_, probe->GetTransform().Position())) continue;
            volume->inside_.push_back(probe);
            if (std::ranges::none_of(before, [&](TriggerProbe* known) { return known == probe; }))
                entries.emplace_back(volume, probe);
        }
    }
    // Moved on only after the search, since every volume needs the same starting point.
    for (TriggerProbe* probe : TriggerProbe::Running()) probe->lastPosition_ = probe->GetTransform().Position();
    for (const auto& [volume, probe] : entries)
        if (volume->IsRunning() && probe->IsRunning() && !probe->GetObject().IsDoomed())
            volume->Entered.Raise(probe->GetObject());
}
