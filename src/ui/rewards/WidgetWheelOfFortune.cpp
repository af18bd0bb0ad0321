/*
 * Decides a spin's prize first and then turns the wheel to it. A click draws a sector into PrizeID
 * and enters Spinning; screen frames then shrink RemainingAngle until no more than a sector is
 * left, when the prize is sent off and the stage becomes WheelSpinned. Stage governs which objects
 * are visible, and a change of it shows at the next UpdateGUIInfo. The granted spin and the mark
 * of the first one are kept in Settings.
 */
#include "ui/rewards/WidgetWheelOfFortune.h"

#include "ads/PlayerPrefsIDS.h"
#include "ads/VeltaCallSDK.h"
#include "ads/VideoADManager.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/services/Settings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/GUIManager.h"

namespace {

constexpr char FirstTimeSpin[] = "FirstTimeSpin", LastWheelSpin[] = "LastWheelSpin";
constexpr float SpinAngle = 7200, Braking = 0.5f;
constexpr int FirstPrize = 3, RarePrize = 0;
constexpr int RareOdds = 30, RareDraw = 15;
constexpr float RightArrowX = 148, LeftArrowX = -186;
constexpr int Gold = CommonDB::SpinWheelData::GoldKind;

// WheelSections and WheelInfo are indexed with the same sector numbers, so differing counts must
// not compile.
static_assert(WidgetWheelOfFortune::Sectors == CommonDB::SpinWheelData::Sectors);

struct Prize {
    int Kind = 0, Amount = 0;
};

Prize PrizeIn(int sector) {
    Prize prize;
    CommonDB::WheelInfo(sector, GameManager::Client->score, prize.Kind, prize.Amount);
    return prize;
}

// The upper bound is exclusive: sector 0 comes up once in 30 draws, and sectors 1 to 9 share the
// rest. The first spin skips the draw and lands on sector 3.
int DrawSector() {
    if (!WidgetWheelOfFortune::HasEverSpun()) return FirstPrize;
    return Random::Int(0, RareOdds) == RareDraw ? RarePrize : Random::Int(1, WidgetWheelOfFortune::Sectors);
}

}  // namespace

bool WidgetWheelOfFortune::HasEverSpun() { return Settings::Has(FirstTimeSpin); }

// A second popup destroys itself, so the first keeps its stage and any spin in progress.
void WidgetWheelOfFortune::OnWake() {
    if (Instance) return GetObject().Destroy();
    Instance = this;
}

void WidgetWheelOfFortune::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    int richest = 0, mostGold = 0;
    for (int sector = 0; sector < Sectors; ++sector) {
        const auto [kind, amount] = PrizeIn(sector);
        WheelSections[sector].lblValue->Text = Format("{0:N0}", amount);
        // Gold, anti-missiles and support keep the sprite they have; kind 4 shows "Missile 5".
        if (kind != Gold && kind != GameManager::AntiMissileID && kind != GameManager::SupportID)
            WheelSections[sector].sprMain->SpriteName = Format("Missile {0}", kind + 1);
        // On equal amounts the earlier sector stays, and without any gold sector 0 is shown.
        if (kind == Gold && amount > mostGold) {
            richest = sector;
            mostGold = amount;
        }
    }
    Present(richest, false);
    UpdateGUIInfo();
}

void WidgetWheelOfFortune::Present(int sector, bool won) {
    Showcase.lblValue->Text = WheelSections[sector].lblValue->Text;
    Showcase.sprMain->SpriteName = WheelSections[sector].sprMain->SpriteName;
    objTopPrize->SetActive(!won);
    objWon->SetActive(won);
    // Switched off first so that a win starts the particles afresh.
    objPrizeParticle->SetActive(false);
    objPrizeParticle->SetActive(won);
}

void WidgetWheelOfFortune::UpdateGUIInfo() {
    const bool spent = Stage == STAGE::WheelSpinned;
    objWinPrize->SetActive(Stage == STAGE::ReadyToView || Stage == STAGE::Spinning);
    objComebakLater->SetActive(spent);
    objSpinGranted->SetActive(Stage == STAGE::ReadyToSpin);
    objView->SetActive(false);
    objSpin->SetActive(!spent);
    objOK->SetActive(spent);
    for (const auto& arrow : {iconArrowLeft, iconArrowRight}) arrow->SetActive(!spent && Stage != STAGE::Spinning);
}

void WidgetWheelOfFortune::SetDefalutSpinStage() {
    if (!Settings::Has(PlayerPrefsIDS::ReadyToSpin)) Settings::SetInt(PlayerPrefsIDS::ReadyToSpin, 0);
    if (Stage == STAGE::Spinning) return;
    const int granted = Settings::GetInt(PlayerPrefsIDS::ReadyToSpin);
    // The order matters: ReadyToView first falls to WheelSpinned, and a grant of 1 then lifts it
    // to ReadyToSpin.
    if (Stage == STAGE::ReadyToView || granted == 0) Stage = STAGE::WheelSpinned;
    if (granted == 1) Stage = STAGE::ReadyToSpin;
}

void WidgetWheelOfFortune::AdShowedSuccessfullty() {
    // A spin in progress keeps its stage, or it would neither turn on nor be paid.
    if (Stage != STAGE::Spinning) Stage = STAGE::ReadyToSpin;
}

void WidgetWheelOfFortune::ShowAD() { VideoADManager::ShowRewardVideo(ADReason::SpinWheel); }

void WidgetWheelOfFortune::BtnMain_Clicked() {
    if (Stage == STAGE::ReadyToView) ShowAD();
    if (Stage != STAGE::WheelSpinned)
        SpinTheWheel();
    else if (!VeltaCallSDK::Instance->GetSpinChance())
        GUIManager::Dismiss(GetObject());
    UpdateGUIInfo();
}

void WidgetWheelOfFortune::SpinTheWheel() {
    if (Stage != STAGE::ReadyToView && Stage != STAGE::ReadyToSpin) return;
    RemainingAngle = -SpinAngle;
    // Must come before FirstTimeSpin is stored, or the first spin would be drawn at random.
    PrizeID = DrawSector();
    Settings::SetInt(FirstTimeSpin, 1);
    Settings::SetInt(PlayerPrefsIDS::ReadyToSpin, 0);
    btnMain->Interactive = false;
    Stage = STAGE::Spinning;
}

void WidgetWheelOfFortune::OnScreenFrame() {
    if (UpdateOnSecond) UpdateGUIInfo();
    const float bob = curvArrow(Time::Now()), y = iconArrowRight->GetTransform().LocalPosition().y;
    iconArrowRight->GetTransform().SetLocalPosition({RightArrowX + bob, y, 0});
    iconArrowLeft->GetTransform().SetLocalPosition({LeftArrowX - bob, y, 0});

    if (Stage == STAGE::Spinning) RemainingAngle < -SectorAngle ? Turn() : PayPrize();
}

void WidgetWheelOfFortune::Turn() {
    // A frame of 0.02 seconds multiplies the angle by 0.99, so -7200 becomes -7128; reaching -36
    // takes about 10.6 seconds.
    RemainingAngle *= 1 - Braking * Time::Delta();
    // For prize 3 the wheel comes to rest near -36 + 108 = 72 degrees, which is BearingOf(3).
    Spinner->GetTransform().SetLocalEuler({0, 0, RemainingAngle + SectorAngle * static_cast<float>(PrizeID)});
    if (!audSpinning->IsPlaying() && SoundInterval < 0) {
        SoundInterval = 1;
        audSpinning->Play();
    }
    // The step shrinks from about 1 to 0.005 a frame as the wheel slows, so the sounds space out.
    SoundInterval += RemainingAngle / SpinAngle;
}

void WidgetWheelOfFortune::PayPrize() {
    btnMain->Interactive = true;
    // Leaving Spinning keeps the next frame from paying again.
    Stage = STAGE::WheelSpinned;
    Settings::SetInt(LastWheelSpin, GameManager::CurrentTimeRough());
    const auto [kind, amount] = PrizeIn(PrizeID);
    PacketManager::ShopAdReward(ADReason::SpinWheel, kind, amount);
    TarvikAnalytics::AddTag("WheelSpinned", 1);
    Present(PrizeID, true);
    Audio::PlayInterface("wheel_win");
    UpdateGUIInfo();
}
