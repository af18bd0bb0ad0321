#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

/// The flat triangles drawn over the cameras' picture, in order. Textures and colours are premultiplied.
struct Overlay {
    struct Vertex {
        Vec2 Position;  ///< a screen point
        Vec2 Uv;
        glm::u8vec4 Tint;
    };

    struct Batch {
        TexturePtr Picture;
        Rect Clip;  ///< in screen points
        int First = 0, Count = 0;
    };

    std::vector<Vertex> Vertices;
    std::vector<Batch> Batches;
};
