/*
 * Fills a weapon slot and colours the count by how many packs are left.
 */
#include "ui/common/GUISlot.h"

#include "data/GameClient.h"
#include "game/GameManager.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/common/WeaponSprite.h"

namespace {

// 64-bit, so that multiplying it by a pack size cannot overflow an int.
constexpr int64_t LowAtPacks = 5;

}  // namespace

void GUISlot::SetData(const std::string& spriteName, int amount, int minAmmo) {
    icnMain->SpriteName = spriteName;
    lblAmount->Text = Format("{0:N0}", amount);
    // With packs of 20, 101 and up show colAmmo, 1 to 100 colLowAmmo.
    lblAmount->Tint = amount > LowAtPacks * minAmmo ? colAmmo : amount != 0 ? colLowAmmo : colNoAmmo;
}

void GUISlot::ShowWeapon(int weapon) {
    SetData(WeaponSprite(weapon), GameManager::Client->missiles_data.at(weapon).Ammo,
            CommonDB::Missiles.at(weapon).MinAmmo);
}
