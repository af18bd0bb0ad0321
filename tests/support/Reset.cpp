#include "support/Reset.h"

#include <functional>
#include <vector>

#include "ads/AboutUI.h"
#include "ads/AdvertisementManager.h"
#include "ads/DialogMgr.h"
#include "ads/MaskMgr.h"
#include "ads/SoundMgr.h"
#include "ads/TimerScheduler.h"
#include "ads/VeltaCallSDK.h"
#include "ads/VideoADManager.h"
#include "combat/InputControls.h"
#include "combat/Player.h"
#include "combat/PlayerWeapons.h"
#include "combat/effects/Decoration.h"
#include "combat/effects/SpecialEffects.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "game/LastKillManager.h"
#include "game/MissionManager.h"
#include "game/Missions.h"
#include "game/hangar/HangarManager.h"
#include "game/level/LevelManager.h"
#include "game/sound/RadioManager.h"
#include "game/sound/SoundManager.h"
#include "net/MatchInfo.h"
#include "net/PacketManager.h"
#include "net/RealtimeManager.h"
#include "net/ServerManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/services/Http.h"
#include "platform/services/Links.h"
#include "platform/widgets/Button.h"
#include "ui/GUIManager.h"
#include "ui/common/GameColors.h"
#include "ui/common/IncomingMessage.h"
#include "ui/hud/WidgetStrike.h"
#include "ui/hud/effects/GUIHitmanager.h"
#include "ui/hud/targets/GUIFightingHUD.h"
#include "ui/mission/WidgetStrikeEnded.h"
#include "ui/mission/WidgetWaiting4Spawn.h"
#include "ui/operations/WidgetOnlineSearch.h"
#include "ui/rewards/WidgetWheelOfFortune.h"

namespace {

/// Fields as they were when they were kept, each with the way to put it back.
class Snapshot {
public:
    template <class... Fields>
    void Keep(Fields&... fields) {
        (restore_.push_back([&fields, first = fields] { fields = first; }), ...);
    }

    void Restore() const {
        for (const auto& restore : restore_) restore();
    }

private:
    std::vector<std::function<void()>> restore_;
};

/// Every field of the game and the engine that is public and lives for the whole run. A new one belongs here.
Snapshot TakeSnapshot() {
    Snapshot kept;
    kept.Keep(GameManager::Me, GameManager::IsOnSplashScreen, GameManager::Client,
              GameManager::ServerClientTimeDifference, GameManager::MainGameObjects, GameManager::GameMode);
    kept.Keep(MissionManager::Me, MissionManager::OperationUID, MissionManager::MissionNo, MissionManager::MissionScore,
              MissionManager::WaveNo, MissionManager::EnemySpawned, MissionManager::EnemyKilled,
              MissionManager::EnemyFighterSpawned, MissionManager::EnemyFighterKilled, MissionManager::AllySpawned,
              MissionManager::AllyKilled, MissionManager::AllyFighterSpawned, MissionManager::AllyFighterKilled,
              MissionManager::OnlinePlayers, MissionManager::PlayerScores, MissionManager::TeamScore,
              MissionManager::MaxNavyOnlineShipHealth, MissionManager::Energy, MissionManager::EnergyAdd,
              MissionManager::PlayerSpawnDelay);
    kept.Keep(HangarManager::Me, LevelManager::Me, RadioManager::Me, SoundManager::Me, Missions::Me,
              LastKillManager::Me);

    kept.Keep(Player::Me, Player::FighterUID, Player::Slot1UID, Player::Slot2UID, Player::Slot3UID);
    kept.Keep(PlayerWeapons::Me, PlayerWeapons::SecCamEffPercent, SpecialEffects::Me, DecorationRandom);
    kept.Keep(InputControls::Me, InputControls::InputMethod, InputControls::RollAmount, InputControls::RollFast,
              InputControls::PitchAmount, InputControls::UserAccBrake, InputControls::TurretButtonDown,
              InputControls::PrimMissleButtonDown, InputControls::SecMissleButtonDown, InputControls::CallSupport,
              InputControls::AntiMissile);

    kept.Keep(ServerManager::Me, ServerManager::RequestTimeOut, ServerManager::IPAddress, ServerManager::ProjectName,
              ServerManager::PortNo, ServerManager::Website);
    kept.Keep(PacketManager::Me, PacketManager::PacketQueue, TarvikAnalytics::AnalyticsDic);
    kept.Keep(MatchInfo::MatchId, MatchInfo::OperationUID, MatchInfo::IamHost, MatchInfo::PlayersData);
    kept.Keep(RealtimeManager::Me, RealtimeManager::socketIO, RealtimeManager::EventsLoaded,
              RealtimeManager::StartMatchMaked, RealtimeManager::ReqOpUID, RealtimeManager::Connected);

    kept.Keep(GUIManager::Me, GUIManager::CurrentSection, GUIManager::CurrentSubSection, GUIManager::CurrentPopup);
    kept.Keep(GUIHitmanager::Me, WidgetStrike::Me, GUIFightingHUD::Me, WidgetWheelOfFortune::Instance, GameColors::Me,
              IncomingMessage::Me, WidgetWaiting4Spawn::Me, WidgetStrikeEnded::Me, WidgetOnlineSearch::Me);

    kept.Keep(GameDic::Store, GameDic::Lang);
    kept.Keep(CommonDB::GameName, CommonDB::BundleID, CommonDB::MinVersion, CommonDB::RecomandedVersion,
              CommonDB::ReleaseVersion, CommonDB::TelegramChannelID, CommonDB::TelegramSupportID, CommonDB::InstagramID,
              CommonDB::OneSignalId, CommonDB::GiftCode, CommonDB::GiftChannel, CommonDB::GiftGold,
              CommonDB::MaxInviteCount, CommonDB::InviteRedeemGold, CommonDB::DailyRewardInterval,
              CommonDB::RespawnDelay, CommonDB::RespawnCost, CommonDB::AvatarCount, CommonDB::EnergyRecharge,
              CommonDB::FillEnergyCost, CommonDB::ADSystems, CommonDB::ExclusiveAd, CommonDB::SpinWheelInterval);
    kept.Keep(CommonDB::GoldPerScore, CommonDB::GoldToMissilePerScore, CommonDB::ScorePerDamage, CommonDB::ScorePerKill,
              CommonDB::DifficultyMltplyr, CommonDB::DifficultyPower, CommonDB::DifficultyHealthMltplyr,
              CommonDB::DifficultyMissileMltplyr, CommonDB::OnlineScoreMltplyr, CommonDB::MMScoreDown,
              CommonDB::MMScoreUp);
    kept.Keep(CommonDB::DefaultUserRow, CommonDB::Experiments, CommonDB::AdSystemKeys, CommonDB::OurGames,
              CommonDB::SpinWheels, CommonDB::Diffs, CommonDB::TipOfTheDays, CommonDB::Leagues, CommonDB::Operations,
              CommonDB::Missions, CommonDB::Fighters, CommonDB::Missiles, CommonDB::GroundUnits);

    kept.Keep(VeltaCallSDK::Instance, AboutUI::FJManager::Companies);
    kept.Keep(MaskMgr::_Instance, SoundMgr::_Instance, DialogMgr::_Instance, AdvertisementManager::Instance);
    kept.Keep(VideoADManager::Me, VideoADManager::CurReason, VideoADManager::CurKind);

    kept.Keep(Graphics::Available, Input::HasTouchScreen, Input::HasMotionSensor);
    kept.Keep(Audio::InterfaceVolume, AudioListener::Current, AudioListener::Volume, Button::ClickSound);
    kept.Keep(Screen::TargetFrameRate, Screen::KeepAwake, Screen::Quality);
    return kept;
}

}  // namespace

void ResetEverything() {
    static const Snapshot launch = TakeSnapshot();
    static const glm::ivec2 launchDevice = Screen::DeviceSize();

    Engine::Reset();
    launch.Restore();
    Screen::SetDeviceSize(launchDevice);
    Screen::LimitHeight(0);
    Log::SetSink({});
    // What only a member function can reach.
    GameClient::DefaultClient.reset();
    GameClient::ForgetHeldId();
    Player::ForgetCamView();
    VeltaCallSDK::Forget();
    TimerScheduler::Reset();
    // Tests stay on this machine and never open a browser.
    Http::LoopbackOnly = true;
    Links::Replace([](const std::string&) {});
}
