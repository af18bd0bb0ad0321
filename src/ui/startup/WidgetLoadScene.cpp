/*
 * Separates the choice of a destination from the load itself. SetData chooses the picture, counts
 * missions and arms loadLevel_; OnScreenFrame starts the load once the screen is more than 99%
 * shown, so the old scene is covered by then. On the way to the hangar an interstitial may be
 * offered first.
 */
#include "ui/startup/WidgetLoadScene.h"

#include "ads/VideoADManager.h"
#include "combat/Player.h"
#include "data/CommonDB.h"
#include "game/GameManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/audio/AudioSource.h"

namespace {

constexpr float FullyShown = 0.99f;
constexpr int DefaultMissionsPerAd = 100;
constexpr int ConsentNotAsked = -1;

}  // namespace

void WidgetLoadScene::OnStart() {
    PickTip();
    ShowPicture(nullptr);
}

void WidgetLoadScene::SetData(const std::string& data) {
    MenuWidget::SetData(data);
    SetPercent(0);
    loadLevel_ = true;
    if (Player::Me) Player::Me->AudJet->Stop();

    if (LeadsToHangar()) {
        ShowPicture(objHangar);
        return OfferInterstitial();
    }
    ShowPicture(nullptr);
    int operation = 0;
    for (const Object* picture : {objStory, objEndless, objTeamOnline, objFreeOnline, objBaseOnline}) {
        // The index follows the order of the list: "1#7" shows objEndless and later loads
        // operation 1, mission 7.
        if (widgetData[0] != std::to_string(operation++)) continue;
        ShowPicture(picture);
        ++MissionPlayCounter;
    }
}

void WidgetLoadScene::ShowPicture(const Object* chosen) {
    for (const auto& picture : {objHangar, objStory, objEndless, objTeamOnline, objFreeOnline, objBaseOnline})
        picture->SetActive(picture == chosen);
}

void WidgetLoadScene::OfferInterstitial() {
    if (!CommonDB::ExperimentEnabled("SkippableAds")) return;
    const int missionsPerAd =
        CommonDB::Experiment("SkippableAds", CommonDB::ExperimentData::VALUES::Value1, DefaultMissionsPerAd);
    if (MissionPlayCounter < missionsPerAd) return;
    // The count is not reset here, so the offer comes up again on the next way to the hangar.
    if (TarvikAnalytics::GetTag("gdpr_consent", ConsentNotAsked) == ConsentNotAsked) return;
    MissionPlayCounter = 0;
    VideoADManager::ShowInterstital();
}

void WidgetLoadScene::OnScreenFrame() {
    if (!loadLevel_ || ShowPercent <= FullyShown) return;
    // Cleared first so that later frames do not start the load again.
    loadLevel_ = false;
    if (LeadsToHangar())
        GameManager::Me->LoadHangar();
    else
        GameManager::Me->LoadMission(DataInt(0), DataInt(1));
}
