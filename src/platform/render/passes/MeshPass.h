#pragma once

#include "platform/render/Device.h"
#include "platform/render/View.h"

class MeshRenderer;

/// Draws the mesh renderers that a view sees.
class MeshPass {
public:
    enum class Stage { Solid, Blended, OnTop };

    explicit MeshPass(Device& device) : device_(device) {}

    /// Finds and orders what is in view, and adds to `outlines` the screen rectangles of the solid models.
    void Gather(const View& view, std::vector<Rect>& outlines);
    void Draw(Stage stage);

private:
    struct Item {
        const MeshRenderer* Renderer;
        Mat4 Model;
        Vec3 Center;
        float Radius;
        Stage When;
        std::pair<int, float> Order;
    };

    struct Lamp {
        Vec3 Position;
        float Range;
        Color Glow;
    };

    void SendLamps(const Shader& shader, const Item& item) const;

    Device& device_;
    std::vector<Item> items_;
    std::vector<Lamp> lamps_;
    bool mirroredView_ = false;
};
