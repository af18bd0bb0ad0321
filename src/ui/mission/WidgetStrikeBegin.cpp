/*
 * Plays the opening of a mission as one coroutine, which `SetData` restarts from the beginning.
 * `Start_co` hides the panels and picks a branch: nothing but the engine in a debug mode, the
 * logos for the tutorial, otherwise the operation's title and then the wave number or the rosters.
 * The branches fade or slide their widgets frame by frame and start the engine's sound on the way.
 * The pilot is marked ready when the branch has run out, except in a story mission other than the
 * tutorial, which ends after its title.
 */
#include "ui/mission/WidgetStrikeBegin.h"

#include "combat/Player.h"
#include "data/CommonDB.h"
#include "data/GameDic.h"
#include "game/MissionManager.h"
#include "game/Missions.h"
#include "net/OnlinePlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Text.h"
#include "platform/core/TimeHold.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/common/GUITopPlayer.h"
#include "ui/common/GUITypeWrite.h"
#include "ui/common/RosterName.h"

namespace {

// An ease covers a share of the remaining gap in each frame and so creeps up on its goal. The
// fades therefore stop at these thresholds, and where the rest would show, the caller sets the
// exact value afterwards.
constexpr float NearlyShown = 0.95f, NearlyHidden = 0.05f, Vanished = 0.01f;
constexpr float LogoFadeOutRate = 2, BackingLag = 0.3f;
constexpr float TitleFadeRate = 3, WaveFadeRate = 10, ClosingFadeRate = 6;
constexpr float SlideSeconds = 2, TopRowHeight = 40, RowSpacing = 90;

void StartEngine() { Player::Me->AudJet->Play(); }

// Off and on again, so that an effect which is still active starts over as well.
void Restart(const std::vector<Handle<Object>>& effects) {
    for (Object* effect : effects) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

// At rate 3 and frames of 0.02 seconds, an alpha of 0 goes to 0.06 and then to 0.1164. It is left
// at 0.95 or a little above.
Sequence EaseIn(Widget& widget, float rate) {
    while (widget.Alpha < NearlyShown) {
        widget.Alpha = Lerp(widget.Alpha, 1, rate * Time::Delta());
        co_await NextFrame();
    }
}

}  // namespace

void WidgetStrikeBegin::OnStart() {
    lblDescription->SetText("");
    texLogo->SetActive(false);
    HidePanels();
}

void WidgetStrikeBegin::SetData(const std::string& data) {
    MenuWidget::SetData(data);
    // The old sequence has to stop first, or two of them would write the same alphas.
    startCoroutine_.Stop();
    // A pace set elsewhere, such as the hurry of the results screen, must not carry over into the
    // opening.
    TimeHold::SetPace(1);
    startCoroutine_ = StartSequence(Start_co());
}

Label& WidgetStrikeBegin::Description() const { return *lblDescription->GetComponent<Label>(); }

void WidgetStrikeBegin::HidePanels() {
    for (Object* panel : {objTutorial, objEndless, objTeamOnline}) panel->SetActive(false);
    for (Object* effect : startEffects) effect->SetActive(false);
    // `EaseIn` goes on from the alpha that it finds, so the title has to be back at 0 before each
    // run.
    for (Label* text : {lblMainText.Get(), &Description()}) {
        text->SetActive(false);
        text->Alpha = 0;
    }
}

Sequence WidgetStrikeBegin::Start_co() {
    HidePanels();
    const int operation = MissionManager::OperationUID;
    // The other branches start the engine's sound themselves, so skipping the show means starting
    // it here.
    if (GameManager::Me->DebugMode != DebugMODE::NoDebug) {
        StartEngine();
    } else if (operation == MissionManager::StoryOperation && MissionManager::MissionNo == Missions::TutorialMission) {
        co_await ShowLogos();
    } else {
        co_await ShowTitle();
        // Any other story mission has no script that could be flown.
        if (operation == MissionManager::StoryOperation) co_return;
        if (operation == MissionManager::EndlessOperation)
            co_await ShowWave();
        else
            co_await ShowRosters();
    }
    // Reached after the last wait of the chosen branch, so lengthening a branch also delays the
    // moment at which the pilot is ready.
    Player::Me->MyPilot->IsReady = true;
}

// The waits and fades add up to about 14 seconds: 1 of darkness, 3 for the studio's name, 4.5 for
// the logo and 6 for the view after it.
Sequence WidgetStrikeBegin::ShowLogos() {
    // Both widgets share one alpha, so the loops below can test either of them.
    const auto showStudio = [this](float alpha) { texTarvikGames->Alpha = lblPresents->Alpha = alpha; };
    backTutorial->Alpha = 1;
    showStudio(0);
    texLogo->Alpha = 0;
    texLogo->SetActive(false);
    objTutorial->SetActive(true);
    co_await Seconds(1);

    while (texTarvikGames->Alpha < NearlyShown) {
        showStudio(Clamp01(texTarvikGames->Alpha + Time::Delta()));
        co_await NextFrame();
    }
    showStudio(1);
    co_await Seconds(1.5f);
    while (lblPresents->Alpha > NearlyHidden) {
        showStudio(Clamp01(lblPresents->Alpha - LogoFadeOutRate * Time::Delta()));
        co_await NextFrame();
    }
    showStudio(0);

    texLogo->SetActive(true);
    while (texLogo->Alpha < NearlyShown) {
        texLogo->Alpha = Clamp01(texLogo->Alpha + Time::Delta());
        co_await NextFrame();
    }
    texLogo->Alpha = 1;
    co_await Seconds(3);

    // The camera's move begins before the backing thins, so there is motion to see as soon as it
    // does.
    Player::Me->PlayFarCamera("Start");
    while (texLogo->Alpha > NearlyHidden) {
        texLogo->Alpha = Clamp01(texLogo->Alpha - LogoFadeOutRate * Time::Delta());
        // The backing stays 0.3 more opaque than the logo: at a logo alpha of 0.8 it is still at
        // 1, at 0.4 it is at 0.7. The loop ends with it at about 0.3, which is why both are set to
        // 0 below.
        backTutorial->Alpha = Clamp01(texLogo->Alpha + BackingLag);
        co_await NextFrame();
    }
    texLogo->Alpha = backTutorial->Alpha = 0;
    StartEngine();
    co_await Seconds(6);
}

Sequence WidgetStrikeBegin::ShowTitle() {
    const CommonDB::OperationData& operation = CommonDB::Operations.at(MissionManager::OperationUID);
    lblMainText->Text = operation.Name;
    lblMainText->SetActive(true);
    lblDescription->SetActive(true);
    lblDescription->SetText(operation.Description);
    co_await Seconds(0.5f);

    Restart(startEffects);
    co_await EaseIn(*lblMainText, TitleFadeRate);
    lblMainText->Alpha = 1;
    co_await Seconds(0.5f);
}

Sequence WidgetStrikeBegin::ShowWave() {
    // `HidePanels` leaves this label alone, so a run that was cut short would otherwise pass its
    // alpha on to the next.
    lblWaves->Alpha = 0;
    lblWaves->Text = std::to_string(MissionManager::WaveNo);
    lblWaves->SetActive(true);
    Restart(waveEffects);
    objEndless->SetActive(true);
    co_await EaseIn(*lblWaves, WaveFadeRate);
    StartEngine();
    co_await Seconds(4);

    // One alpha drives all three texts, so they vanish together. The test reads the wave number,
    // which `EaseIn` has left near 1, so the loop is sure to be entered.
    for (float alpha = 1; lblWaves->Alpha > Vanished;) {
        alpha = Lerp(alpha, 0, ClosingFadeRate * Time::Delta());
        Description().Alpha = lblWaves->Alpha = lblMainText->Alpha = alpha;
        co_await NextFrame();
    }
}

Sequence WidgetStrikeBegin::ShowRosters() {
    iconVS->SetActive(true);
    objTeamOnline->SetActive(true);
    FillRosters();
    // The position follows from the elapsed time and not from steps, so the slide lasts two
    // seconds at any frame rate. The rows stay where the last frame before the end put them, so
    // the curve should be flat by then.
    for (float seconds = 0; seconds < SlideSeconds; seconds += Time::Delta()) {
        PlaceRows(seconds);
        co_await NextFrame();
    }
    StartEngine();
    co_await Seconds(3);
}

// Two cursors run towards each other through the rows: three allies take rows 0, 1 and 2, and two
// enemies take 7 and 6. Once the cursors meet no row is free, and the remaining players are left
// out.
void WidgetStrikeBegin::FillRosters() {
    size_t front = 0, back = Players.size();
    for (const auto& player : MissionManager::OnlinePlayers) {
        if (front == back) return;
        const SharedPlayerData& entry = player->sharedData;
        const bool ally = entry.team == Player::Me->MyPilot->Team;
        GUITopPlayer& row = *Players[ally ? front++ : --back];
        row.sprBack->Tint = ally ? colAlly : colEnemy;
        row.sprBackHollow->Tint = ally ? colAllyHollow : colEnemyHollow;
        row.lblPlayerName->Text = RosterName(entry.name);
        row.icnLeague->SpriteName = Format(GameDic::tr(Dic::rank_icon), entry.league);
    }
}

// A pair is a row from the front and its mirror from the back, 0 with 7 down to 3 with 4, at the
// same height on opposite sides.
void WidgetStrikeBegin::PlaceRows(float seconds) {
    for (int pair = 0; pair < RowPairs; ++pair) {
        const Vec3 adjustment = adjOnlinePlayerRows[pair];
        // With x at 0.5, y at 300 and z at 0.4, the curve is read at 0.5 after 1.4 seconds, and
        // its value there times 300 is the distance. Until the delay is over the curve is read
        // below zero, so it has to hold the waiting position there.
        const float aside = adjustment.y * curvOnlinePlayer((seconds - adjustment.z) * adjustment.x);
        // The heights are 40, -50, -140 and -230 from the first pair to the last.
        const float height = TopRowHeight - RowSpacing * static_cast<float>(pair);
        Players[pair]->GetTransform().SetLocalPosition({-aside, height, 0});
        Players[Players.size() - 1 - pair]->GetTransform().SetLocalPosition({aside, height, 0});
    }
}
