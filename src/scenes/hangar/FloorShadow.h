#pragma once

#include "platform/core/Component.h"

/// A soft shadow on the floor under the meshes of its object's tree, worked out when they are first shown.
class FloorShadow : public Component {
private:
    void OnStart() override;
};
