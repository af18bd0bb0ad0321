#pragma once

#include "platform/core/Component.h"

/// Greets the publisher's SDK at start-up, and shows a notice until shortly after it has answered.
class InitManager : public Component {
public:
    Handle<Object> jiankang;  ///< the notice; may be missing
    Handle<Object> _loading;  ///< may be missing

private:
    void OnWake() override;
    void OnStart() override;

    void StartAndroidInit();
    void InitSucced();
    void StartGame();
    void Hide();
};
