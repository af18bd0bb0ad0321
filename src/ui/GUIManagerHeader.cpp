// The screen manager's header: the player's name, level, league and gold. The profile section repeats them.

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/GUIManager.h"
#include "ui/hangar/GUITop.h"
#include "ui/profile/WidgetSetting.h"

namespace {

// The rate is the share of the remaining gap closed per second: at 60 frames a second a sixth per
// frame, so a gap of 600 shrinks by 100 first. Such steps get ever smaller, hence the snap.
constexpr float GoldGlideRate = 10, GoldSnapDistance = 5;
constexpr float LeastBar = 0.01f;

/// A bar always shows a sliver, also for the share of a pilot with no experience, which is not a number.
float BarValue(float share) { return share > LeastBar ? std::min(share, 1.0f) : LeastBar; }

// Callers dereference `Me` right after this, so the manager itself is tested as well as its top
// bar.
bool HasHeader() { return GUIManager::Me && GUIManager::Me->TopWidget; }

}  // namespace

void GUIManager::FillInitInfo() {
    UpdatePlayerAvatar();
    UpdatePlayerNameGUI();
    UpdateGUIXP(false);
    UpdateGUITrophy(false);
    UpdateGUIGold();
}

void GUIManager::UpdatePlayerAvatar() {
    if (!HasHeader()) return;
    const int avatar = GameManager::Client->avatar_no;
    Me->TopWidget->icnAvatar->SpriteName = Format(GameDic::tr(Dic::pilot_av), avatar);
    Me->ProfileSetting->ShowAvatar(avatar);
}

void GUIManager::UpdatePlayerNameGUI() {
    if (!HasHeader()) return;
    // Line breaks turn into spaces so that the name stays on one line.
    Me->lblPlayerName->Text = ReplaceAll(LangFix(GameManager::Client->name), "\n", " ");
    Me->ProfileSetting->lblUserName->Text = Me->lblPlayerName->Text;
}

void GUIManager::UpdateGUIXP(bool showEffect) {
    if (!HasHeader()) return;
    const int xp = GameManager::Client->xp;
    // The label still holds the old value here, so this must precede the next line. Going from
    // "120" to 150 plays the effect; a text that is no number counts as 0.
    if (showEffect && xp > ParseInt(Me->lblPlayerXp->Text).value_or(0)) Me->effXP->SetActive(true);
    Me->lblPlayerXp->Text = std::to_string(xp);
    Me->prgsXP->SetValue(BarValue(CommonDB::LevelPercent(xp)));
    Me->lblPlayerLevel->Text = std::to_string(CommonDB::XPtoLevel(xp));
    // The profile copies the header's values, so the header has to be set first.
    Me->ProfileSetting->prgsXP->SetValue(Me->prgsXP->Value());
    Me->ProfileSetting->lblXPLevel->Text = Me->lblPlayerLevel->Text;
}

void GUIManager::UpdateGUITrophy(bool) {
    if (!HasHeader()) return;
    const int score = GameManager::Client->score;
    const auto& league = CommonDB::LeagueOf(score);
    Me->lblTrophy->Text = Format("{0:N0}", score);
    Me->prgsTrophy->SetValue(BarValue(CommonDB::LeaguePercent(score)));
    Me->icnLeague->SpriteName = Format(GameDic::tr(Dic::rank_icon), league.Category);
    Me->ProfileSetting->lblTrophy->Text = Me->lblTrophy->Text;
    Me->ProfileSetting->lblLeagueName->Text = league.Name;
    Me->ProfileSetting->icnTrophy->SpriteName = Me->icnLeague->SpriteName;
}

void GUIManager::UpdateGUIGold() {
    if (!HasHeader()) return;
    // `GoldAmount` is what the counter still shows: 500 against a balance of 800 is a gain, while
    // spending leaves it above the balance. The initial -1 keeps the first fill quiet.
    if (Me->GoldAmount > 0 && Me->GoldAmount < GameManager::Client->gold) Me->GoldIncreaseEffect->SetActive(true);
}

void GUIManager::OnFrame() {
    if (!HasHeader() || !GameManager::Client) return;
    const double gold = GameManager::Client->gold;
    // Without the clamp a frame of 0.25 seconds would give a factor of 2.5 and overshoot the
    // balance; with it the counter lands there.
    GoldAmount = LerpUnclamped(GoldAmount, gold, Clamp01(GoldGlideRate * Time::Delta()));
    if (std::abs(GoldAmount - gold) < GoldSnapDistance) GoldAmount = gold;
    lblGold->Text = Format("{0:N0}", TruncToInt(GoldAmount));
}
