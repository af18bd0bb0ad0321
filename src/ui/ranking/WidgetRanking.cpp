/*
 * Creates the rows of both boards in OnStart and fills them in place when replies arrive. Opening
 * the popup asks for both boards, and a press on a board's tab asks for that board again. Replies
 * come through Request to UpdateLeaderBoard, which checks them field by field before a row
 * changes. The league table needs no request: it is built from CommonDB the first time its tab is
 * opened.
 */
#include "ui/ranking/WidgetRanking.h"

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "net/TarvikDebug.h"
#include "platform/services/Json.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollBar.h"
#include "ui/common/GUIWaiting.h"
#include "ui/common/RosterName.h"

namespace {

constexpr int TrophyBoard = 0, WaveBoard = 1;
constexpr int Unranked = -1, NoAvatar = -1;
constexpr int LeagueIcons = 10;
constexpr float RewindDelay = 0.1f;

// Takes a number written either way, 12 or "12". A missing key or text that is no integer gives
// nullopt.
std::optional<int> NumberOf(const Json& object, const char* key) {
    const auto field = object.find(key);
    if (field == object.end()) return std::nullopt;
    return ParseInt(field->is_string() ? field->get<std::string>() : DumpJson(*field));
}

/// The full stop follows the number in the direction of reading.
std::string PlaceText(int place) {
    const EnumLangs language = GameDic::Lang->EnumLang;
    return Format(language == EnumLangs::fa || language == EnumLangs::ar ? ".{0}" : "{0}.", place);
}

std::string LeagueSprite(int category) {
    // Categories outside the range of icons take the nearest one: 12 becomes 9, and -3 becomes 0.
    return Format(GameDic::tr(Dic::rank_icon), std::clamp(category, 0, LeagueIcons - 1));
}

/// False, with the row untouched, when a field is missing or malformed.
bool Fill(GUITopPlayer& row, const Json& player) {
    // All fields are read and checked before the first label is written, so a row never mixes two
    // players.
    const auto name = player.find("name");
    const auto score = NumberOf(player, "score"), xp = NumberOf(player, "xp");
    const auto league = NumberOf(player, "league_no"), avatar = NumberOf(player, "avatar_no");
    if (name == player.end() || !name->is_string() || !score || !xp || !league || !avatar) return false;

    // A line break in a name would spill out of the row's single line.
    row.lblPlayerName->Text = RosterName(ReplaceAll(name->get<std::string>(), "\n", " "));
    row.lblPlayerTrophy->Text = Format("{0:N0}", *score);
    row.lblPlayerLevel->Text = Format("{0:N0}", CommonDB::XPtoLevel(std::max(0, *xp)));
    row.icnLeague->SpriteName = LeagueSprite(*league);
    // A pilot with no avatar must not wear that of the one who held the place before.
    const int face = *avatar == NoAvatar ? 0 : std::max(0, std::min(*avatar, CommonDB::AvatarCount - 1));
    // With 20 avatars, number 25 shows 19 and any negative number shows 0. Taking the maximum last
    // keeps the result at 0 even if AvatarCount is 0.
    row.icnAvatar->SpriteName = Format(GameDic::tr(Dic::pilot_av), face);
    // Also marks the place as held: UpdateLeaderBoard looks at this sprite on the first row to
    // tell whether the board is empty.
    row.sprBack->SetActive(true);
    return true;
}

}  // namespace

void WidgetRanking::OnStart() {
    for (int i = 0; i < TopPlayerCnt; ++i) TopPlayers.emplace_back(AddRow(SampleTopPlayer, *scrlLeaderBoard, i));
    for (int i = 0; i < TopWaveCnt; ++i) TopWaves.emplace_back(AddRow(SampleTopWave, *scrlTopWaves, i));
}

GUITopPlayer& WidgetRanking::AddRow(const Template<GUITopPlayer>& sample, ScrollBar& list, int index) const {
    GUITopPlayer& row = sample.CloneUnder(list.View->Content());
    // Rows hang downwards from the top: with ItemDistant at 60, index 2 sits at y = -120.
    row.GetTransform().SetLocalPosition(Vec3(0, -ItemDistant * index, 0));
    // A sample may come without a number label. Places count from 1, indexes from 0.
    if (row.lblNumber) row.lblNumber->Text = PlaceText(index + 1);
    return row;
}

void WidgetRanking::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    const bool waves = serializedData == "TopWaves";
    waves ? btnTopWaves_Clicked() : btnLeaderBoard_Clicked();
    // The player's places on both boards are in sight, whichever board is open.
    waves ? Request(TrophyBoard, "trophy") : Request(WaveBoard, "wave");
}

void WidgetRanking::UpdateGUIInfo() {
    lblMyScore->Text = Format("{0:N0}", GameManager::Client->score);
    lblMyWave->Text = Format("{0:N0}", GameManager::Client->wave);
}

void WidgetRanking::btnLeaderBoard_Clicked() {
    ShowTab(*btnLeaderBoard, *wdgLeaderBoard);
    CallLater(RewindDelay, [this] { GotoPositionLeaderBoard(); });
    Request(TrophyBoard, "trophy");
}

void WidgetRanking::btnTopWaves_Clicked() {
    ShowTab(*btnTopWave, *wdgTopWave);
    CallLater(RewindDelay, [this] { GotoPositionTopWaves(); });
    Request(WaveBoard, "wave");
}

void WidgetRanking::btnLeagueInfo_Clicked() {
    ShowTab(*btnLeagueInfo, *wdgLeagues);
    // std::exchange returns the old flag, so the rows are added on the first visit only; a second
    // pass would lay the same leagues over them.
    if (std::exchange(leaguesListed_, true)) return;
    int index = 0;
    for (const auto& league : CommonDB::Leagues) {
        GUITopPlayer& row = AddRow(SampleLeague, *scrlLeagues, index++);
        row.icnLeague->SpriteName = LeagueSprite(league.Category);
        row.lblPlayerName->Text = league.Name;
        row.lblPlayerTrophy->Text = Format("{0:N0}", league.MinTrophy);
    }
}

void WidgetRanking::GotoPositionLeaderBoard() { scrlLeaderBoard->SetValue(0); }
void WidgetRanking::GotoPositionTopWaves() { scrlTopWaves->SetValue(0); }

void WidgetRanking::ShowTab(const Widget& button, const Widget& page) {
    for (Widget* each : {&*wdgLeaderBoard, &*wdgTopWave, &*wdgLeagues}) each->SetActive(each == &page);
    Transform& marker = icnDownArrow->GetTransform();
    // Only x comes from the button, and the marker keeps its own height. World positions are used,
    // so the two need not share a parent.
    marker.SetPosition({button.GetTransform().Position().x, marker.Position().y, 0});
}

void WidgetRanking::Request(int board, const char* leaderBoardName) {
    // The reply may come after the popup is gone, hence the handle that is tested before use. The
    // name is captured as a bare pointer and must outlive the request, which the string literals
    // passed by the callers do.
    PacketManager::LeaderBoard(board, [me = Handle<WidgetRanking>(this), leaderBoardName](const Reply& body) {
        if (me) me->UpdateLeaderBoard(leaderBoardName, body);
        if (body) TarvikDebug::Log(*body);
    });
}

void WidgetRanking::UpdateLeaderBoard(const std::string& leaderBoardName, const std::optional<std::string>& body) {
    const bool waves = leaderBoardName == "wave";
    const auto& rows = waves ? TopWaves : TopPlayers;
    // Whatever the answer, nothing more is coming: a place that nobody holds must not wait for ever.
    for (const auto& row : rows)
        for (const auto& waiting : row->Waitings) waiting->SetActive(false);

    const Json reply = ParseJson(body.value_or("")).value_or(Json());
    // Element 0 of the reply carries the player's own rank, and the listed players follow from
    // element 1.
    const auto myRank = reply.is_array() && !reply.empty() ? NumberOf(reply[0], "myRank") : std::nullopt;
    // A failed or malformed reply stops here: the rank, the rows and the empty sign stay as they
    // were, and only the waiting signs have gone.
    if (!myRank) return;

    (waves ? lblMyRankWave : lblMyRankScore)->Text = *myRank == Unranked ? "-" : std::to_string(*myRank);
    // Row i takes element i + 1, so a reply of 4 elements fills rows 0 to 2. The first bad entry
    // ends the filling, and the rows from there on keep what they show.
    for (size_t i = 0; i < rows.size() && i + 1 < reply.size(); ++i)
        if (!Fill(*rows[i], reply[i + 1])) break;

    // Fifty numbered slots and nothing else would look like a board that failed to load.
    const bool nobody = rows.empty() || !rows.front()->sprBack->GetObject().IsSwitchedOn();
    // Rows are filled from the top, so the first one speaks for the whole board. A popup without
    // the sign object is left alone.
    if (Object* sign = waves ? objEmptyWaves.Get() : objEmptyTrophies.Get()) sign->SetActive(nobody);
}
