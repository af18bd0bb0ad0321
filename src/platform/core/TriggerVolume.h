#pragma once

#include "platform/core/Event.h"
#include "platform/core/Roster.h"

/// Makes its object noticed by trigger volumes. Its whole path through a step counts, however fast it moves.
class TriggerProbe : public Roster<TriggerProbe> {
private:
    friend class TriggerVolume;
    void OnEnable() override;

    Vec3 lastPosition_{0};
};

/// A box, in its object's space, that reports each probe entering it. Tested after every physics step.
class TriggerVolume : public Roster<TriggerVolume> {
public:
    Vec3 Center{0};
    Vec3 Size{1};
    Event<Object&> Entered;

    bool Contains(Vec3 worldPoint) const { return Crosses(worldPoint, worldPoint); }

private:
    friend class World;
    static void TestAll();
    bool Crosses(Vec3 from, Vec3 to) const;

    std::vector<Handle<TriggerProbe>> inside_;
};
