#pragma once

#include "Model.h"

/// How deep a model lies as seen from one direction, to tell which points that direction reaches.
class Shadow {
public:
    Shadow(const Model& model, Vec3 toLight, int size, bool withMovingPieces);

    Vec3 ToLight() const { return axes_[2]; }
    bool Reaches(Vec3 point, Vec3 normal) const {
        const Vec3 at = Project(point + normal * (1.6f / scale_));
        return at.z >= nearest_[int(at.y) * size_ + int(at.x)];
    }

private:
    Vec3 Project(Vec3 point) const { return (point - middle_) * axes_ * scale_ + size_ / 2.0f; }

    int size_;
    Vec3 middle_;
    float scale_;
    glm::mat3 axes_;
    std::vector<float> nearest_;
};

/// How much of its surroundings each point of a model sees.
class Occlusion {
public:
    explicit Occlusion(const Model& model);

    float OpenAt(Vec3 point, Vec3 normal) const;

private:
    std::vector<Shadow> shadows_;
};

/// Right, up and toward the eye, for an eye in that direction.
glm::mat3 ViewAxes(Vec3 toEye);
