#pragma once

#include <string>

#include "platform/core/Component.h"

class Label;
class Sprite;

/// A weapon slot: its icon, and its ammunition in a colour that warns when it runs low.
class GUISlot : public Component {
public:
    Handle<Sprite> icnMain;
    Handle<Label> lblAmount;
    Color colAmmo = White, colLowAmmo = White, colNoAmmo = White;

    /// `minAmmo` is the size of one pack of the weapon's ammunition.
    void SetData(const std::string& spriteName, int amount, int minAmmo);
    /// The weapon at that row of the database, with the ammunition that the profile holds for it.
    void ShowWeapon(int weapon);
};
