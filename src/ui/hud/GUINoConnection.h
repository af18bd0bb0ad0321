#pragma once

#include <vector>

#include "platform/core/Component.h"

/// The sign that a request has failed: signal bars that fill one by one, for a few seconds.
class GUINoConnection : public Component {
public:
    float Interval = 1;  ///< seconds per bar
    float MaxEnabledTime = 5;
    std::vector<Handle<Object>> Antennas;

    /// Each call starts the sign's time again.
    void Show();
    void Hide() { SetActive(false); }

private:
    void OnFrame() override;

    float timer_ = 0;
};
