#pragma once

#include "platform/core/Component.h"

/// The mark of a hit, which shows for a while each time that it is switched on.
class ImpactEffect : public Component {
public:
    float LifeTime = 1;

private:
    void OnEnable() override { StartSequence(Deactive()); }

    Sequence Deactive() {
        co_await Seconds(LifeTime);
        SetActive(false);
    }
};
