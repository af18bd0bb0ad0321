#pragma once

#include "Model.h"
#include "Picture.h"

/// Paints a model's texture: colour with occlusion worked in, and gloss as alpha, which is 1 for glass.
Picture PaintTexture(const Model& model);
/// The same texture after a fire: blotched with soot and rust.
Picture Burnt(const Model& model, Picture texture);
