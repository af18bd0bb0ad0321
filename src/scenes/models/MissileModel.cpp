/*
 * Builds weapon models by number from baked meshes, and fills a mount with one switched-off model
 * for each missile.
 */
#include "scenes/models/MissileModel.h"

#include "game/HangarMissile.h"
#include "scenes/models/BakedModel.h"

Object& BuildMissileModel(Object& parent, int weapon) {
    const std::string name = "Missile" + std::to_string(weapon);
    Object& object = AddModelChild(parent, name);
    // The child is added before this check, so a number outside 5 to 14 still yields a named but
    // empty object.
    if (weapon < FirstMissile || weapon > LastMissile) return object;

    // Kept for the whole run, so that no launch reads a texture again.
    static auto* paints = new MaterialPtr[LastMissile + 1];
    const BakedModel& baked = BakedModel::Named(name);
    if (!paints[weapon]) paints[weapon] = baked.Paint();
    baked.Show(object, "body", paints[weapon]);
    return object;
}

HangarMissile& BuildHangarMissile(Object& object) {
    // Set first, because the models built below take their layer from this object.
    if (object.Parent()) object.Layer = object.Parent()->Layer;
    auto& mount = object.Add<HangarMissile>();
    // Fifteen slots, so that a weapon's number is its index; 0 to 4 get no model.
    mount.Missiles.resize(LastMissile + 1);
    for (int weapon = FirstMissile; weapon <= LastMissile; ++weapon) {
        mount.Missiles[weapon] = &BuildMissileModel(object, weapon);
        mount.Missiles[weapon]->SetActive(false);
    }
    return mount;
}

Template<HangarMissile> HangarMissileTemplate() { return BuildHangarMissile; }
