#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface joins what is behind it. Blended surfaces are drawn last, far to near, and write no depth.
enum class BlendMode { Opaque, Alpha, Additive, Multiply };

/// A shader of assets/shaders and values for its uniforms, by name. A value that the shader lacks is kept but unused.
class Material {
public:
    struct Parameter {
        std::string Name;
        Vec4 Value{0};
        TexturePtr Picture;
    };

    static MaterialPtr Create(std::string shader, BlendMode blend = BlendMode::Opaque);
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    std::string Shader;
    BlendMode Blend = BlendMode::Opaque;
    int Order = 0;  ///< among blended surfaces a lower one is drawn earlier, however far away it is
    bool TwoSided = false;
    bool DepthTest = true;  ///< off for what must cover everything its camera has drawn

    Material& SetFloat(std::string_view name, float value) { return SetColor(name, Vec4(value)); }
    /// Also for vectors.
    Material& SetColor(std::string_view name, Color value);
    Material& SetTexture(std::string_view name, TexturePtr texture);
    /// A baked picture by its path, such as "pictures/cockpit.png".
    Material& SetTexture(std::string_view name, const std::string& asset) {
        return SetTexture(name, Texture::Named(asset));
    }

    /// These give zero for what was never set.
    float GetFloat(std::string_view name) const { return GetColor(name).x; }
    Color GetColor(std::string_view name) const;
    const Parameter* Find(std::string_view name) const;

private:
    Parameter& Slot(std::string_view name);

    std::vector<Parameter> parameters_;
};
