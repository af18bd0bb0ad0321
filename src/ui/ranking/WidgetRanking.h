#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Template.h"
#include "ui/MenuWidget.h"
#include "ui/common/GUITopPlayer.h"

class ScrollBar;
class Widget;

/// The server's two leaderboards, trophies and endless waves, and the table of leagues.
class WidgetRanking : public MenuWidget {
public:
    Handle<Widget> wdgLeaderBoard, wdgTopWave, wdgLeagues;
    Handle<Widget> btnLeaderBoard, btnTopWave, btnLeagueInfo;
    Handle<Widget> icnDownArrow;  ///< a free widget that marks the chosen tab
    Handle<ScrollBar> scrlLeaderBoard, scrlTopWaves, scrlLeagues;
    Handle<Label> lblMyScore, lblMyRankScore, lblMyWave, lblMyRankWave;
    Handle<Object> objEmptyTrophies, objEmptyWaves;  ///< shown while a board's server lists nobody
    Template<GUITopPlayer> SampleTopPlayer, SampleTopWave, SampleLeague;
    int ItemDistant = 0;
    int TopPlayerCnt = 0, TopWaveCnt = 0;
    std::vector<Handle<GUITopPlayer>> TopPlayers, TopWaves;

    /// "TopWaves" opens the waves' tab, anything else the trophies'.
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

    void btnLeaderBoard_Clicked();
    void btnTopWaves_Clicked();
    void btnLeagueInfo_Clicked();

    /// Fills the list "trophy" or "wave", as far as the reply is sound. The other rows keep what they show.
    void UpdateLeaderBoard(const std::string& leaderBoardName, const std::optional<std::string>& body);
    void GotoPositionLeaderBoard();
    void GotoPositionTopWaves();

private:
    void OnStart() override;

    GUITopPlayer& AddRow(const Template<GUITopPlayer>& sample, ScrollBar& list, int index) const;
    void ShowTab(const Widget& button, const Widget& page);
    void Request(int board, const char* leaderBoardName);

    bool leaguesListed_ = false;
};
