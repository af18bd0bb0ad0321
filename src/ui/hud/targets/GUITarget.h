#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/hud/targets/GUIIconLock.h"

/// The marker over one unit.
class GUITarget : public Component {
public:
    Handle<Widget> wdgMe;
    Handle<Sprite> icnMain, icnLocked, icnGrad;
    Handle<GUIIconLock> effLock;
    Handle<Label> lblDistant, lblName;
    Handle<ProgressBar> prgsHealth;
    /// Set at each placement: when labels crowd, the lower keeps its own. The locked unit comes first, then the nearer.
    float Precedence = 0;

    void Initialize() {
        wdgMe = GetComponent<Widget>();
        GetTransform().SetLocalScale(Vec3(1));
        effLock->SetPercent(0);
    }
};
