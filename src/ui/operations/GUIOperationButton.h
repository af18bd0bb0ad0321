#pragma once

#include "platform/core/Component.h"

class Label;
class Sprite;

/// One game mode's card in the operations popup.
class GUIOperationButton : public Component {
public:
    int OperationUID = 0;
    int MinFighterId = 0;
    Handle<Label> lblOperationName, lblDescription;
    Handle<Sprite> iconLock;      ///< the mode is locked for as long as this is shown
    Handle<Label> lblMinFighter;  ///< beside the lock

    /// Names the mode, and locks it when the equipped fighter comes before the one that it asks for.
    void Initialize();
    void BtnMain_Clicked();
};
