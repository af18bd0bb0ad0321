#pragma once

#include "Model.h"
#include "Picture.h"

/// A lit picture of the model on a clear ground, seen from the direction `toEye` and filling the frame.
Picture DrawPortrait(const Model& model, const Picture& texture, Vec3 toEye, glm::ivec2 size, bool gearDown = false);
/// Four views on one sheet, for whoever is editing the description.
Picture DrawSheet(const Model& model, const Picture& texture);
