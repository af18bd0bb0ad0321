/*
 * Colours and names a mission's marker, and on selection asks for the mission's card, sending its
 * number and place along.
 */
#include "ui/map/GUIMissionIcon.h"

#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/GUIManager.h"
#include "ui/map/MissionAccess.h"

void GUIMissionIcon::OnWake() {
    sprDot = GetComponent<Sprite>();
    Effect->SetActive(false);
}

void GUIMissionIcon::Initialize(int missionNo) {
    MissionNo = missionNo;
    // Taken once here; the effects and the map's first view go by this stored value.
    EnoughScore = IsMissionOpen(missionNo);
    sprDot->SpriteName = EnoughScore ? "icon Mission Dot Yellow" : "icon Mission Dot Red";
    lblName->Text = CommonDB::Missions.at(missionNo).Name;
}

void GUIMissionIcon::SetSelected(bool selected) {
    isSelected_ = selected;
    if (!selected) return;
    const Vec2 position = MapPosition();
    // Mission 3 at (120.5, -40.5) is sent as "3#120.5#-40.5", which the card splits again.
    GUIManager::ShowPopupMessage(POPUP::EndlessInfo, Format("{0}#{1}#{2}", MissionNo, position.x, position.y));
}

Rect GUIMissionIcon::ScreenBox() {
    Widget& plate = *lblName->GetObject().Parent()->Get<Widget>();
    return sprDot->ScreenRect().Union(plate.ScreenRect());
}
