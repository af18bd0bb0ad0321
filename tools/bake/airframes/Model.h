#pragma once

#include "Surface.h"

/// An airframe as triangles at each level of detail, laid out over one square texture.
struct Model {
    /// The margin round each patch's rectangle, in texels, that keeps its neighbours out of the smaller mipmaps.
    static constexpr int Margin = 3;

    struct Chart {
        glm::ivec2 Corner, Size;
    };

    const Airframe& Source;
    std::vector<Surface> Full, Light, Far;
    std::vector<Chart> Charts;  ///< one for each of `Full`
    float TexelsPerMetre = 0;
    Vec3 Low, High;  ///< the bounds, without the gear

    explicit Model(const Airframe& airframe);

    /// Writes a line "NAME x y z axisX axisY axisZ radius" for each marker, in the game's space.
    void SaveRig(const std::string& file) const;
    /// Writes the pieces, the light meshes "bodyLight" and "turretLight", the far ones "bodyFar" and "turretFar", and
    /// for an aircraft its pieces in one, as "whole". A vertex's alpha is 0 where the engine glows.
    void SaveMeshes(const std::string& file) const;

private:
    void LayOut();
    bool Pack(const std::vector<Vec2>& metres);
};
