#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/services/Settings.h"

/// The choice between the four ways of steering, stored for the flight input to take up.
class GUISteeringChoice : public Component {
public:
    /// What marks each way's button as the chosen one, in the order of the setting's values.
    std::array<Handle<Object>, 4> Markers;

    void Choose(int method) {
        Settings::SetInt(PrefName, method);
        ShowChoice();
    }

private:
    static constexpr const char* PrefName = "InputMethod";

    void OnEnable() override { ShowChoice(); }

    void ShowChoice() {
        int method = 0;
        for (Object* marker : Markers) marker->SetActive(method++ == Settings::GetInt(PrefName, 0));
    }
};
