#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/TimeHold.h"

class GUITypeWrite;
class Label;

/// The message box of a mission. It stops the game while it types its message, until the player taps it.
class IncomingMessage : public Component {
public:
    static inline Handle<IncomingMessage> Me;

    Handle<GUITypeWrite> lblMain;
    Handle<Label> lblTaptoContinue;
    Curve curvTap;
    Vec2 adjTap{1};  ///< the pulse's speed and amplitude

    /// Publishes the box and puts it away.
    void Init();
    static void ShowMessage(int assistant, const std::string& message);
    void HideMessage();
    static bool IsShowing() { return Me && Me->IsActive(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    bool shown_ = false;  ///< until the player taps it away
    TimeHold hold_;
};
