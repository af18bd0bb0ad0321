/*
 * Settles the mission when the screen opens and then reveals the result in stages. `OnEnable`
 * hides everything; `SetData` finds the reason, fetches the rewards, fills the labels and starts
 * the wings. When their animation is over, `ScoreAnimations` shows the numbers one after another,
 * slides to the second page and brings up the buttons. From then on the arrows flip `PageNo`, and
 * `OnScreenFrame` slides the container after it.
 */
#include "ui/mission/WidgetStrikeEnded.h"

#include "combat/Player.h"
#include "data/CommonDB.h"
#include "game/MissionManager.h"
#include "game/sound/SoundManager.h"
#include "net/OnlinePlayer.h"
#include "platform/core/Animator.h"
#include "platform/core/Text.h"
#include "platform/core/TimeHold.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/GUIManager.h"
#include "ui/common/WeaponSprite.h"
#include "ui/mission/GUIStrikeEndWings.h"

namespace {

constexpr float ClosingCameraSpeed = 0.35f, HurriedTimeScale = 3;
constexpr float ScoreBackAlpha = 0.6f, ScoreBackFadeRate = 0.1f;
constexpr float WaitBetweenScores = 0.5f, WaitBeforeSecondPage = 2;
constexpr float SlideRate = 10, SlideSnap = 10;

// A gain of 12 becomes "+12"; zero gets no sign, and a negative amount brings its own.
std::string Gain(int amount) { return Format("{0}{1:N0}", amount > 0 ? "+" : "", amount); }

}  // namespace

void WidgetStrikeEnded::HideAll() {
    // 0 stands for the first page and 1 for the second. It starts at 1 although the container is
    // put at the first page, because `ScoreAnimations` uses `SlideToPage` to travel to the second.
    PageNo = 1;
    ScoreContainer->GetTransform().SetLocalPosition(Vec3(0));
    for (Label* number : {lblKills, lblDeaths, lblScore, lblPrize, lblLeaguePrize}) number->SetActive(false);
    sprMainScoresBack->SetActive(false);
    for (Object* effect : effStartScores) effect->SetActive(false);
    ShowButtons(false);
    btnPlayAgain->Interactive = true;
}

// The left arrow does double duty: `OnScreenFrame` takes its being active as leave to move the
// pages.
void WidgetStrikeEnded::ShowButtons(bool shown) {
    for (Button* button : {btnToHangar, btnPlayAgain, btnLeftRight[0], btnLeftRight[1]}) button->SetActive(shown);
    objHurryHint->SetActive(!shown);
}

void WidgetStrikeEnded::SetData(const std::string& data) {
    MenuWidget::SetData(data);
    Player::Me->FarCameraAnim->SetFloat("AnimSpeed", ClosingCameraSpeed);
    using enum END_REASON;
    // A name that matches none of the four leaves `EndReason` as it was.
    for (const END_REASON reason : {Victory, Defeat, ToHangar, LostConnection})
        if (widgetData.at(0) == NameOf(reason)) EndReason = reason;
    ParticleBack->Tint = EndReason == Defeat ? colDefeat : colVictory;
    SoundManager::PlayMissionFinsihMusic(EndReason);
    // A score sequence left from an earlier showing would reveal the numbers while the wings are
    // still coming in.
    StopSequences();

    // `FillLabels` reads `Rewards`, so the mission has to be settled before it.
    Rewards = PacketManager::MissionFinished(EndReason);
    FillLabels();
    Wings->Init(EndReason);
}

void WidgetStrikeEnded::FillLabels() {
    const OnlinePlayer& tally = *Player::Me->MyOnlinePlayer;
    lblKills->Text = Format("{0:N0}", tally.Kills);
    lblDeaths->Text = Format("{0:N0}", tally.Deaths);
    lblScore->Text = Format("{0:N0}", Rewards.score);
    lblPrize->Text = Format("{0:N0}", Rewards.gold);
    // The plus sign can be fixed, as `ScoreAnimations` shows this label for a prize above zero
    // only.
    lblLeaguePrize->Text = Format("+{0:N0}", Rewards.leaguePrize);

    // Weapons, gains, icons and labels are tied together by the slot's index, so all four have to
    // keep the same order.
    const int weapons[] = {Player::Slot1UID, Player::Slot2UID, Player::Slot3UID};
    const int gains[] = {Rewards.missile1Ammo, Rewards.missile2Ammo, Rewards.missile3Ammo};
    for (size_t slot = 0; slot < iconMissiles.size(); ++slot) {
        iconMissiles[slot]->SpriteName = WeaponSprite(weapons[slot]);
        lblMissiles[slot]->Text = Gain(gains[slot]);
    }
    lblSupport->Text = Gain(Rewards.supportAmmo);
    lblAntiMissile->Text = Gain(Rewards.antiMissileAmmo);
}

Sequence WidgetStrikeEnded::ScoreAnimations() {
    Sprite& back = *sprMainScoresBack;
    back.Alpha = 0;
    back.SetActive(true);
    if (Rewards.leaguePrize > 0) {
        co_await Seconds(0.5f);
        lblLeaguePrize->SetActive(true);
        co_await Seconds(1);
    }

    for (Object* effect : effStartScores) effect->SetActive(true);
    // A steady rise of 0.1 a second takes about six seconds to reach 0.6, and the first number
    // waits for it.
    while (back.Alpha < ScoreBackAlpha) {
        back.Alpha += ScoreBackFadeRate * Time::Delta();
        co_await NextFrame();
    }
    back.Alpha = ScoreBackAlpha;

    const std::array<Label*, 4> numbers{lblKills, lblDeaths, lblScore, lblPrize};
    for (Label* number : numbers) {
        number->SetActive(true);
        // The last number gets the longer wait, so that the full page can be read before it slides
        // away.
        co_await Seconds(number == numbers.back() ? WaitBeforeSecondPage : WaitBetweenScores);
    }

    Transform& pages = ScoreContainer->GetTransform();
    const auto secondPage = static_cast<float>(ScoreContainerDesPosx);
    // The container moves left, so the second page has to lie at a negative x. If that is -800,
    // the easing ends at -790 or beyond and the exact position is set below; without the margin
    // the ease would creep on for long.
    while (pages.LocalPosition().x > secondPage + SlideSnap) {
        SlideToPage();
        co_await NextFrame();
    }
    pages.SetLocalPosition({secondPage, 0, 0});
    co_await Seconds(WaitBetweenScores);

    // In the story operation the button appears with the others but cannot be pressed.
    btnPlayAgain->Interactive = MissionManager::OperationUID != MissionManager::StoryOperation;
    ShowButtons(true);
}

// The arrows come up at the very end of `ScoreAnimations`, so the sequence and this method do not
// both move the container in one frame.
void WidgetStrikeEnded::OnScreenFrame() {
    if (btnLeftRight[0]->IsActive()) SlideToPage();
}

void WidgetStrikeEnded::SlideToPage() {
    Transform& pages = ScoreContainer->GetTransform();
    const Vec3 goal(ScoreContainerDesPosx * PageNo, 0, 0);
    // In a frame of 0.02 seconds this covers a fifth of the distance that is left.
    pages.SetLocalPosition(Lerp(pages.LocalPosition(), goal, SlideRate * Time::Delta()));
}

void WidgetStrikeEnded::btnToHangar_Clicked() { GUIManager::GoToSection(SECTION::LoadScene, "Hangar"); }

// An online operation has to find opponents again, so it goes through the search. Any other
// reloads its scene from a text such as "2#5", the operation before the mission.
void WidgetStrikeEnded::btnPlayAgain_Clicked() {
    const int operation = MissionManager::OperationUID;
    if (MissionManager::IsOnlineOperation())
        GUIManager::ShowPopupMessage(POPUP::OnlineSearch, std::to_string(operation));
    else
        GUIManager::GoToSection(SECTION::LoadScene, Format("{0}#{1}", operation, MissionManager::MissionNo));
}

void WidgetStrikeEnded::BackCollider_Pressed() { TimeHold::SetPace(HurriedTimeScale); }

// Back to the normal pace, whatever it was before the press. `WidgetStrikeBegin` sets it too, in
// case the scene changes while the background is still held.
void WidgetStrikeEnded::BackCollider_Released() { TimeHold::SetPace(1); }
