#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"

class MeshRenderer;

/// One look of an AI fighter.
class AIFighterSkin : public Component {
public:
    std::vector<Handle<MeshRenderer>> MainBodyLods;
    Color colBlack{0, 0, 0, 1};

    /// Chars the paint of this fighter alone.
    void MakeBlack();
};
