/*
 * Runs the mission map: it sets up the icons and list rows, chooses the opening view, and handles
 * taps and drags. The map's place is kept as a relative anchor on the screen, 0.5 being the
 * middle, and both FrameOpenMissions and MoveIranMap convert screen points to it. At most taps
 * only change the icons' selection; a newly selected icon opens the card itself.
 */
#include "ui/map/WidgetEndlessSelectMission.h"

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/RealtimeManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Label.h"
#include "ui/GUIManager.h"
#include "ui/hangar/GUITop.h"
#include "ui/map/FirstView.h"
#include "ui/map/GUIMissionButton.h"
#include "ui/map/GUIMissionIcon.h"
#include "ui/map/GUIMissionIndicator.h"

namespace {

/// How far the map must reach past every edge of its frame.
constexpr float LeastOverhang = 20;

}  // namespace

void WidgetEndlessSelectMission::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // The position in the list is the mission's number. This must precede FrameOpenMissions, which
    // reads the names' boxes and the open state set here.
    for (int i = 0; i < std::ssize(MissionIcons); ++i) MissionIcons[i]->Initialize(i);
    for (int i = 0; i < std::ssize(MissionButtons); ++i) MissionButtons[i]->Initialize(i);
    ClearSelection();
    FrameOpenMissions();
    GUIManager::Me->TopWidget->SetActive(false);
    RealtimeManager::Disconnect();
}

void WidgetEndlessSelectMission::SettledDown() {
    // The player may have left while the map was still coming in; its card must not follow him.
    if (!IsOpen()) return;
    // A player whose score is still below what mission 1 asks gets mission 0 selected at once.
    if (GameManager::Client->score < CommonDB::Missions.at(1).Score) MissionIcons.at(0)->SetSelected(true);
    ShowEffects(true);
}

void WidgetEndlessSelectMission::UpdateGUIInfo() {
    for (const auto& button : MissionButtons) button->UpdateGUIInfo();
    lblWaveNo->Text = std::to_string(GameManager::Client->wave);
}

void WidgetEndlessSelectMission::Hide() {
    MenuWidget::Hide();
    ShowEffects(false);
}

void WidgetEndlessSelectMission::OnScreenFrame() {
    BackContainer->Alpha = ShowPercent;
    if (UpdateOnSecond) UpdateGUIInfo();
}

void WidgetEndlessSelectMission::ClearSelection() {
    for (const auto& icon : MissionIcons) icon->SetSelected(false);
}

void WidgetEndlessSelectMission::ShowEffects(bool show) {
    for (const auto& icon : MissionIcons) icon->Effect->SetActive(show && icon->EnoughScore);
}

Vec2 WidgetEndlessSelectMission::MapAnchor() const { return {IranMap->Left.Relative, IranMap->Bottom.Relative}; }

void WidgetEndlessSelectMission::SetMapAnchor(Vec2 anchor) {
    // Opposite edges share one anchor, so the map moves without changing size.
    IranMap->Left.Relative = IranMap->Right.Relative = anchor.x;
    IranMap->Bottom.Relative = IranMap->Top.Relative = anchor.y;
}

void WidgetEndlessSelectMission::FrameOpenMissions() {
    std::vector<SiteBox> sites;
    for (const auto& icon : MissionIcons) sites.push_back({icon->ScreenBox(), icon->EnoughScore});

    // The anchors that keep the map within its drag limits, as moves in screen points.
    const Vec2 frame = BackContainer->Size(), map = IranMap->Size();
    // For a frame 1000 wide and a map of 1600, this is (300 - 20) / 1000 = 0.28, so anchors run
    // from 0.22 to 0.78. A map too small to overhang gets 0 and stays centred.
    const Vec2 swing = glm::max((map - frame) / 2.0f - LeastOverhang, 0.0f) / frame;
    const Vec2 toPoints = Screen::Size(), from = MapAnchor();
    const Rect reach{(0.5f - swing - from) * toPoints, (0.5f + swing - from) * toPoints};

    const ViewRoom room{BackContainer->ScreenRect(), ClearArea->ScreenRect(), reach};
    SetMapAnchor(from + FirstViewShift(sites, room) / toPoints);
}

void WidgetEndlessSelectMission::MoveIranMap(Vec2 delta) {
    const Vec2 frame = BackContainer->Size(), map = IranMap->Size();
    // How far the map still reaches past the frame on its tighter side: with the same sizes, an
    // anchor of 0.7 leaves 300 - 200 = 100.
    const auto overhang = [&](Vec2 anchor) { return (map - frame) / 2.0f - glm::abs(anchor - 0.5f) * frame; };
    const Vec2 from = MapAnchor();
    Vec2 to = from + delta / Screen::Size();
    // A resized window can leave the map beyond its limit; it may always be dragged back from there.
    const Vec2 least = glm::min(overhang(from), Vec2(LeastOverhang));
    // Each axis is judged alone, so a map at its side limit still slides up and down. A step past
    // the limit is dropped whole, not shortened.
    if (overhang(to).x < least.x) to.x = from.x;
    if (overhang(to).y < least.y) to.y = from.y;
    SetMapAnchor(to);
}

void WidgetEndlessSelectMission::User_Taped(Vec2 screenPos) {
    // The section is current a moment before anything of it can be seen.
    if (ShowPercent <= 0) return;
    // Gives the tap as an offset from the map's centre, to match MapPosition. At 0.6 of the width,
    // with the anchor at 0.5 and a frame 1000 wide, x is 100.
    const Vec2 onMap = (screenPos / Screen::Size() - MapAnchor()) * BackContainer->Size();
    const Vec2 reach = Vec2(MissionIndicator->FramWidth, MissionIndicator->FramHeight) / 2.0f;
    bool anyHit = false;
    for (const auto& icon : MissionIcons) {
        const Vec2 distance = glm::abs(icon->MapPosition() - onMap);
        const bool hit = distance.x < reach.x && distance.y < reach.y;
        anyHit |= hit;
        // Icons whose state stays the same are skipped, so tapping the selected one again neither
        // reopens its card nor repeats the sound.
        if (hit == icon->IsSelected()) continue;
        icon->SetSelected(hit);
        if (hit) MissionSound->Play();
    }
    if (!anyHit) GUIManager::GoToSubSection(SUBSECTION::None);
}
