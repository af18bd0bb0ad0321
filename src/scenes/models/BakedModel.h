#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"

/// What was baked from one description under assets/airframes. Only its small list of markers is read at once.
class BakedModel {
public:
    /// A named point; a hinge also has its axis, and a nozzle its radius.
    struct Marker {
        std::string Name;
        Vec3 Position{0}, Axis{0};
        float Radius = 0;
    };

    /// Throws when there is no such model.
    static const BakedModel& Named(const std::string& name);

    /// The markers whose names begin that way.
    std::vector<Marker> All(std::string_view prefix) const;
    /// The place of the first of them. Throws when there is none.
    Vec3 Point(std::string_view prefix) const { return All(prefix).at(0).Position; }

    /// A new material with the model's paint, or with a variant of it such as "Light".
    MaterialPtr Paint(const std::string& variant = "") const;
    TexturePtr PaintTexture(const std::string& variant) const { return Texture::Named(stem_ + variant + ".png"); }
    /// Draws a piece at `object`, which stands for the model's origin.
    MeshRenderer& Show(Object& object, const std::string& piece, MaterialPtr paint) const;
    /// Lets the light mesh of a piece, such as "body", take the place of `near` from that distance on, and its far mesh
    /// from three times as far. The far mesh strays three times as far from the true shape.
    void LightenBeyond(float distance, MeshRenderer& near, const std::string& piece) const;
    /// Draws a piece under a new joint of `root`. With the joint as it is made, the piece is where it was described.
    Transform& ShowJointed(Object& root, const std::string& piece, Vec3 pivot, Quat rest, MaterialPtr paint) const;

private:
    explicit BakedModel(const std::string& name);

    std::string stem_;
    std::vector<Marker> markers_;
};

/// A new child on its parent's layer.
Object& AddModelChild(Object& parent, std::string name, Vec3 localPosition = Vec3(0));
