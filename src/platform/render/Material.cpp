/*
 * Holds a material's parameters in a short list searched by name, where a colour and a picture
 * under one name share an entry, so setting one leaves the other as it was.
 */
#include "platform/render/Material.h"

MaterialPtr Material::Create(std::string shader, BlendMode blend) {
    auto material = std::make_shared<Material>();
    material->Shader = std::move(shader);
    material->Blend = blend;
    return material;
}

Material& Material::SetColor(std::string_view name, Color value) {
    Slot(name).Value = value;
    return *this;
}

Material& Material::SetTexture(std::string_view name, TexturePtr texture) {
    Slot(name).Picture = std::move(texture);
    return *this;
}

Color Material::GetColor(std::string_view name) const {
    const Parameter* parameter = Find(name);
    return parameter ? parameter->Value : Color(0);
}

const Material::Parameter* Material::Find(std::string_view name) const {
    for (const Parameter& parameter : parameters_)
        if (parameter.Name == name) return &parameter;
    return nullptr;
}

// A name's first write appends an entry and later writes find it, so names stay unique. The
// reference holds only until another new name is added, since growth may move the entries.
Material::Parameter& Material::Slot(std::string_view name) {
    for (Parameter& parameter : parameters_)
        if (parameter.Name == name) return parameter;
    return parameters_.emplace_back(Parameter{std::string(name)});
}
