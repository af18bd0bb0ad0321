#pragma once

#include <array>

#include "game/MissionEnd.h"
#include "net/PacketManager.h"
#include "ui/MenuWidget.h"

class Button;
class GUIStrikeEndWings;
class Label;
class Sprite;
class Widget;

/// The results screen. It settles the mission as it opens, and then reveals the amounts on two pages.
class WidgetStrikeEnded : public MenuWidget {
public:
    static inline Handle<WidgetStrikeEnded> Me;

    Handle<GUIStrikeEndWings> Wings;
    Handle<Widget> ParticleBack;
    Color colVictory = White, colDefeat = White;

    Handle<Sprite> sprMainScoresBack;
    std::vector<Handle<Object>> effStartScores;
    Handle<Widget> ScoreContainer;  ///< a free widget that holds both pages
    int ScoreContainerDesPosx = 0;  ///< where it stands while the second page is in view
    int PageNo = 1;
    Handle<Label> lblKills, lblDeaths, lblScore, lblPrize, lblLeaguePrize;
    /// One for each weapon slot.
    std::array<Handle<Sprite>, 3> iconMissiles;
    std::array<Handle<Label>, 3> lblMissiles;
    Handle<Label> lblSupport, lblAntiMissile;

    Handle<Button> btnToHangar, btnPlayAgain;
    std::array<Handle<Button>, 2> btnLeftRight;
    Handle<Object> objHurryHint;  ///< stands in the buttons' place until they come

    END_REASON EndReason = END_REASON::Victory;
    MissionRewards Rewards;

    /// The data is the name of the `END_REASON`.
    void SetData(const std::string& data) override;
    void WingAnimationFinished() { StartSequence(ScoreAnimations()); }

    void btnToHangar_Clicked();
    void btnPlayAgain_Clicked();
    // With two pages, both ways lead to the other one.
    void btnLeft_Clicked() { PageNo = 1 - PageNo; }
    void btnRight_Clicked() { PageNo = 1 - PageNo; }
    void BackCollider_Pressed();
    void BackCollider_Released();

private:
    void OnEnable() override { HideAll(); }
    void OnStart() override { Me = this; }
    void OnScreenFrame() override;

    void HideAll();
    void ShowButtons(bool shown);
    void FillLabels();
    void SlideToPage();
    Sequence ScoreAnimations();
};
