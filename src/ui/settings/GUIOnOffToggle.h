#pragma once

#include <string>

#include "platform/core/Component.h"

/// A switch that keeps its state in a setting. Its children "On" and "Off" are its two faces.
class GUIOnOffToggle : public Component {
public:
    std::string PrefName;
    int InitialCond = 1;  ///< the state while the setting is absent

    void Toggle();

private:
    virtual void SetON() {}
    virtual void SetOFF() {}

    void OnWake() override { IsOn() ? SetON() : SetOFF(); }
    // Another screen may have a switch for the same setting.
    void OnEnable() override { ShowFace(); }

    bool IsOn() const;
    void ShowFace();
};
