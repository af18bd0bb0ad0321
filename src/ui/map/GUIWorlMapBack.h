#pragma once

#include "platform/widgets/Widget.h"

/// The ocean that drifts behind the map. Its widget holds the picture twice, side by side, and slides to repeat it.
class GUIWorlMapBack : public Component {
public:
    Handle<Widget> MyTexture;
    float U = 0;  ///< how far the picture has moved, in its own widths

private:
    static constexpr float DriftPerSecond = 0.004f;

    void OnStart() override { MyTexture = GetComponent<Widget>(); }
    void OnEnable() override { U = 0; }
    void OnFrame() override {
        const float shift = std::floor(U) - U;
        MyTexture->Left.Relative = shift;
        MyTexture->Right.Relative = shift + 2;
        U -= DriftPerSecond * Time::Delta();
    }
};
