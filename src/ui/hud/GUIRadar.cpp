/*
 * Draws the mission area as a map with one blip per unit slot. OnStart works out the scale and
 * creates hidden blips, and OnFrame then places them, turns the map by the player's heading and
 * shifts it until the player is in the middle.
 */
#include "ui/hud/GUIRadar.h"

#include "combat/AIAirForce.h"
#include "combat/AIGroundForce.h"
#include "combat/Player.h"
#include "game/MissionManager.h"
#include "platform/widgets/Sprite.h"

namespace {

// The turn about the vertical axis, in degrees.
float YawOf(const Instrument& unit) { return ToEuler(unit.GetTransform().DrawnRotation()).y; }

}  // namespace

void GUIRadar::OnStart() {
    // Corners 250 map units apart give 250 / 5000 = 0.05 units per metre.
    Width = (tranTopRight->LocalPosition().x - tranBottomLeft->LocalPosition().x) / AreaSide;
    const auto makeBlips = [this](std::vector<Handle<Sprite>>& blips, const Template<Sprite>& sample, int count) {
        for (int slot = 0; slot < count; ++slot)
            blips.emplace_back(sample.CloneUnder(map->GetObject()))->SetActive(false);
    };
    // One blip for each possible unit, so none has to be created in flight. A blip's index is its
    // unit's slot in the mission's arrays.
    makeBlips(sprGroundBotList, sprGroundBot, GameManager::MaxAIGroundCount);
    makeBlips(sprAirBotList, sprAirBot, GameManager::MaxAIAirCount);
    // The player's blip is drawn above the bots', which were added to the map after it.
    sprPlayer->GetObject().BringToFront();
}

void GUIRadar::OnFrame() {
    // Every screen runs once at start-up, before anyone has flown.
    if (!Player::Me || !Player::Me->MyPilot) return;
    const MissionManager& mission = *MissionManager::Me;
    for (size_t slot = 0; slot < sprAirBotList.size(); ++slot)
        ShowUnit(*sprAirBotList[slot], mission.AIAirForces[slot], "icon Bot Support", "icon Bot Enemy");
    for (size_t slot = 0; slot < sprGroundBotList.size(); ++slot)
        ShowUnit(*sprGroundBotList[slot], mission.AIGroundForces[slot], "icon ground Ally", "icon ground Enemy");

    // The order matters: the blip is placed, then the map is turned, and only then is the blip's
    // distance from the middle measured, since turning the map moves it.
    PlaceBlip(*sprPlayer, *Player::Me);
    map->SetLocalEuler({0, 0, YawOf(*Player::Me)});
    const Vec3 offCenter = GetTransform().ToLocal(sprPlayer->GetTransform().Position());
    // A blip found at (12, -5) from the middle moves the map by (-12, 5).
    mapMover->SetLocalPosition(mapMover->LocalPosition() - offCenter);
}

// An empty slot or a dead unit hides its blip, which can serve again when the slot holds a live
// unit.
void GUIRadar::ShowUnit(Sprite& blip, const Instrument* unit, const char* allySprite, const char* enemySprite) const {
    blip.SetActive(IsAlive(unit));
    if (!IsAlive(unit)) return;
    blip.SpriteName = unit->IsOnPlayerTeam() ? allySprite : enemySprite;
    PlaceBlip(blip, *unit);
}

void GUIRadar::PlaceBlip(Sprite& blip, const Instrument& unit) const {
    const Vec3 position = unit.GetTransform().DrawnPosition();
    // Half the side is added because the world's origin is the middle of the area, not its corner.
    // At 0.05 units per metre, x = 1000 lies 3500 * 0.05 = 175 units from the left edge.
    const Vec2 fromCorner = Width * (Vec2(position.x, position.z) + AreaSide / 2);
    blip.GetTransform().SetLocalPosition(tranBottomLeft->LocalPosition() + Vec3(fromCorner, 0));
    // The map turns by plus the player's yaw and the blip by minus it, so the player's own blip
    // points up while the others show their heading relative to it.
    blip.GetTransform().SetLocalEuler({0, 0, -YawOf(unit)});
}
