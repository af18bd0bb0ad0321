/*
 * Polls one video network per frame until it can play. Show starts the clock and picks the first
 * network; OnFrame plays it, moves on or gives up.
 */
#include "ads/GUILoadingAd.h"

#include "ads/VideoADManager.h"
#include "data/GameDic.h"
#include "ui/GUIManager.h"

namespace {

constexpr float ToastSeconds = 1;

}  // namespace

void GUILoadingAd::Show() {
    showTime = Time::UnscaledNow();
    SetActive(true);
    CheckedADSystems = 0;
    MaxADSystems = static_cast<int>(CommonDB::ADSystems.size());
    // An empty list must stop here, because at() would throw.
    if (MaxADSystems == 0) return GiveUp();
    CheckADSystems();
}

void GUILoadingAd::CheckADSystems() {
    CurAdSystem = CommonDB::ADSystems.at(CheckedADSystems++);
    VideoADManager::ReloadALLSystems();
}

void GUILoadingAd::GiveUp() {
    Hide();
    GUIManager::ShowToast(GameDic::tr(Dic::ad_not_available), ToastSeconds);
}

void GUILoadingAd::OnFrame() {
    // showTime is not renewed: with three networks, the second and third get one check each, and
    // the next frame gives up.
    if (Time::UnscaledNow() - showTime > LifeTime) {
        if (CheckedADSystems >= MaxADSystems || CommonDB::ExclusiveAd) return GiveUp();
        CheckADSystems();
    }
    if (!VideoADManager::Me) return Hide();
    if (!VideoADManager::IsReady(CurAdSystem)) return;
    VideoADManager::Me->ShowAd(CurAdSystem, VideoADManager::CurKind);
    Hide();
}
