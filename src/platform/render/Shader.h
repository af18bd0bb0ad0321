#pragma once

#include <string>
#include <vector>

#include "platform/render/Material.h"

/// A compiled program of assets/shaders. One that does not compile is reported as a fault and draws nothing.
class Shader {
public:
    /// The uniform block that every shader shares is read from this binding.
    static constexpr unsigned ViewBinding = 0;

    Shader(const std::string& name, int quality);
    ~Shader();
    Shader(const Shader&) = delete;

    /// Makes it current, with the material's values; `blank` stands in for the textures that the material lacks.
    void Use(const Material& material, Texture& blank) const;
    bool Takes(std::string_view parameter) const { return Find(parameter); }
    /// Makes the unit of that texture the active one; false when the shader has no such texture.
    bool SelectUnitOf(std::string_view texture) const;

    int ModelLocation = -1, NormalMatrixLocation = -1, LightPlacesLocation = -1, LightColorsLocation = -1;

private:
    struct Input {
        std::string Name;
        unsigned Type;
        int Location;
        Vec4 Default;
        int Unit;
    };

    const Input* Find(std::string_view name) const;
    void Link(const std::string& source, int quality);
    void ListInputs(const std::string& source);

    unsigned program_ = 0;
    std::vector<Input> inputs_;
};
