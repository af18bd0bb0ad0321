/*
 * Reads a model's markers once per name and hangs its mesh pieces on scene objects. Named keeps
 * each model in a library that is never emptied, so its references stay good while other models
 * are added.
 */
#include "scenes/models/BakedModel.h"

#include <map>
#include <sstream>

#include "platform/core/Assets.h"

// If the constructor throws, nothing is stored, and the next call tries again.
const BakedModel& BakedModel::Named(const std::string& name) {
    static std::map<std::string, BakedModel> library;
    const auto found = library.find(name);
    return (found != library.end() ? found : library.emplace(name, BakedModel(name)).first)->second;
}

BakedModel::BakedModel(const std::string& name) : stem_("models/" + name) {
    std::istringstream rig(Assets::Read(stem_ + ".rig"));
    // A row is a name and seven numbers, so a marker without axis or radius must still spell out
    // zeros. Reading ends at the first row that does not fit.
    for (Marker m;
         rig >> m.Name >> m.Position.x >> m.Position.y >> m.Position.z >> m.Axis.x >> m.Axis.y >> m.Axis.z >> m.Radius;)
        markers_.push_back(m);
}

std::vector<BakedModel::Marker> BakedModel::All(std::string_view prefix) const {
    std::vector<Marker> found;
    for (const Marker& marker : markers_)
        if (marker.Name.starts_with(prefix)) found.push_back(marker);
    return found;
}

MaterialPtr BakedModel::Paint(const std::string& variant) const {
    const MaterialPtr material = Material::Create("airframe");
    material->SetTexture("_MainTex", PaintTexture(variant)).SetColor("_Color", White);
    return material;
}

MeshRenderer& BakedModel::Show(Object& object, const std::string& piece, MaterialPtr paint) const {
    return object.Add<MeshRenderer>(Mesh::Named(stem_ + ".mesh", piece), std::move(paint));
}

// With a distance of 40, `near` draws up to 40, the light mesh from 40 to 120 and the far mesh
// beyond. They share one material, so a tint reaches all three.
void BakedModel::LightenBeyond(float distance, MeshRenderer& near, const std::string& piece) const {
    constexpr float FarMeshReach = 3;
    MeshRenderer& light = Show(near.GetObject(), piece + "Light", near.Surface);
    near.MaxDistance = light.MinDistance = distance;
    light.MaxDistance = Show(near.GetObject(), piece + "Far", near.Surface).MinDistance = distance * FarMeshReach;
}

// The mesh is described in the model's space, so the inner object undoes the joint's pivot and
// rest: a pivot of (2, 0, 0) without rotation puts it at (-2, 0, 0). Turning the joint then turns
// the piece about the pivot.
Transform& BakedModel::ShowJointed(Object& root, const std::string& piece, Vec3 pivot, Quat rest,
                                   MaterialPtr paint) const {
    Object& joint = AddModelChild(root, piece, pivot);
    joint.GetTransform().SetLocalRotation(rest);
    Object& origin = AddModelChild(joint, "Mesh", glm::inverse(rest) * -pivot);
    origin.GetTransform().SetLocalRotation(glm::inverse(rest));
    Show(origin, piece, std::move(paint));
    return joint.GetTransform();
}

Object& AddModelChild(Object& parent, std::string name, Vec3 localPosition) {
    Object& child = parent.AddChild(std::move(name), localPosition);
    child.Layer = parent.Layer;
    return child;
}
