#pragma once

#include "platform/core/Event.h"
#include "ui/MenuWidget.h"

class GUISlot;
class Label;
class PriceLabel;
class ProgressBar;
class Sprite;
class Widget;

/// The hangar's home section: the carousel of fighters, the button that buys or flies one, and the loadout.
class WidgetHome : public MenuWidget {
public:
    /// Fighters are bought in order, so one is locked until the one before it is owned.
    enum class Standing { Owned, ForSale, Locked };

    /// The distance between two sprites of the selector strip, and how many are seen on each side of its middle.
    static constexpr int SelectorPitch = 40, SelectorReach = 3;

    int CurrentFighterID = 0;  ///< the one on show, which need not be the equipped one
    float DesPlaneSelPos = 0;

    Handle<Label> lblDailyReward;
    Handle<Object> objRewardDue;  ///< takes the countdown's place once that has run out
    Handle<GUISlot> Slot1, Slot2, Slot3;
    Handle<Label> lblAntiMissile, lblSupport;
    Handle<Label> lblFighterName, lblSpeed, lblHealth, lblRadar;
    Handle<ProgressBar> prgSpeed, prgHealth, prgRadar;
    // The three faces of the main button.
    Handle<Label> lblStartMission;
    Handle<PriceLabel> lblFighterPrice;
    Handle<Sprite> iconLock;
    Event<Standing> FaceShown;

    Handle<Widget> planeSelectContainer;
    std::vector<Handle<Sprite>> iconPlaneSelectors;
    Color colPlaneSelActive = White, colPlaneSelDeactive = White;

    Handle<Sprite> iconSpecialPrize;  ///< anchored to a point of a parent that covers the screen
    Rect PrizeRoom{{0, 0}, {1, 1}};   ///< the part of the screen, in fractions, where no panel can hide that icon
    Handle<Object> objSPReady, objSPNotReady;
    Handle<Object> NewSupportMessage;

    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

    // The buttons, in WidgetHomeButtons.cpp.

    void btnStartMissionOrBuyFighter_Clicked();
    void btnNextFighter_Clicked() { StepCarousel(1); }
    void btnPrevFighter_Clicked() { StepCarousel(-1); }
    void btnMissileSlot1_Clicked();
    void btnMissileSlot2_Clicked();
    void btnMissileSlot3_Clicked();
    void btnSupport_Clicked();
    void btnAntiMissile_Clicked();
    void btnSpecialPrize_Clicked();
    void btnLeaderBoard_Clicked();
    void btnTarvikGames_Clicked();

private:
    Standing CurrentStanding() const;

    void OnScreenFrame() override;
    void FollowPrizeSpot();

    void ShowRewards();
    void ShowLoadout();
    void ShowFighter();
    void ShowSelectors();

    void StepCarousel(int step);
    void SendFighterSDKGameProgress() const;
    void BuyFighter();
    void Fly();
};
