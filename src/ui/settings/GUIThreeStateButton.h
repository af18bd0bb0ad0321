#pragma once

#include <string>

#include "platform/core/Component.h"

/// A button that cycles a setting through low, medium and high. Its children "L", "M" and "H" are its faces.
class GUIThreeStateButton : public Component {
public:
    static constexpr int Low = 1, Medium = 2, High = 3;

    std::string PrefName;
    int InitialCond = Medium;  ///< the state while the setting is absent

    int Condition() const;
    /// Any other value than the three is only stored.
    void SetCondition(int cond);
    void Clicked() { SetCondition(Condition() % High + 1); }

private:
    // Each is called before the new state is stored.
    virtual void SetLOW() {}
    virtual void SetMED() {}
    virtual void SetHIGH() {}

    void OnStart() override { SetCondition(Condition()); }
    // Another screen may have a button for the same setting.
    void OnEnable() override { ShowFace(Condition()); }

    void ShowFace(int cond);
};
