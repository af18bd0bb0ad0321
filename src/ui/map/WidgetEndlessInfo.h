#pragma once

#include "ui/MenuWidget.h"

class Button;
class Label;
class PriceLabel;
class ProgressBar;
class Sprite;
class Widget;

/// The card of the mission selected on the map, which starts it or unlocks it for gold. Data: "mission#x#y".
class WidgetEndlessInfo : public MenuWidget {
public:
    Handle<Label> lblOperationName, lblUnlockSooner;
    Handle<PriceLabel> lblUnlockGoldAmount;
    Handle<ProgressBar> prgsOperationPrize;
    Handle<Sprite> texSplash;
    Handle<Button> btnStartOperation, btnUnlockSooner;
    Handle<Object> objOpen, objLocked;  ///< the note above each of the two buttons
    Handle<Widget> ClearArea;           ///< where neither the card nor the list covers the map
    int MissionNo = 0;

    void Hide() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

    void btnStartMission_Clicked();
    void btnUnlockSooner_Clicked();
    void btnClose_Clicked();

private:
    void OnScreenFrame() override;
    void UncoverIcon();
};
