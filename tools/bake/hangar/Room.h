#pragma once

#include <istream>

#include "platform/render/MeshData.h"

/// A set of meshes, with the lamps and obstacles that light them. assets/hangar/room.txt explains the statements.
struct Room {
    struct Lamp {
        Vec3 Position, Direction, Light;
        float Focus;   ///< 0 shines evenly all round; larger values narrow the beam
        float Radius;  ///< softens its shadows
    };

    /// Takes room space to the space in which the obstacle is the cube from -1 to 1.
    using Obstacle = Mat4;

    MeshParts Lit, Glowing;
    std::vector<Lamp> Lamps;
    std::vector<Obstacle> Obstacles;
    Vec3 Ambient{0};

    /// Throws for a statement that it does not understand.
    static Room Read(std::istream& text);
};
