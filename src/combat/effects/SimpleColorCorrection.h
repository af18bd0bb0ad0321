/*
 * Gives the camera a tinting material after motion and takes it away when disabled, so the picture
 * returns to normal.
 */
#pragma once

#include <string>

#include "platform/render/Camera.h"

/// Tints the picture of the camera on its object.
class SimpleColorCorrection : public Component {
public:
    std::string ColorCorrectionShader = "tint";
    Color ColorCorrection = White;

private:
    void OnAfterMotion() override {
        // Created once, so a later change of shader name has no effect, whereas the colour is
        // passed on every time.
        if (!mat_) mat_ = Material::Create(ColorCorrectionShader);
        mat_->SetColor("_Color", ColorCorrection);
        if (auto* camera = GetComponent<Camera>()) camera->PostMaterial = mat_;
    }
    void OnDisable() override {
        if (auto* camera = GetComponent<Camera>()) camera->PostMaterial = nullptr;
    }

    MaterialPtr mat_;
};
