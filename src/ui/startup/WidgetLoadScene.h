#pragma once

#include "ui/startup/WaitingScreen.h"

/// Covers every change between the hangar and a level, and starts the load once it is fully shown.
/// Its data is "Hangar", or the operation and the mission as in "1#7".
class WidgetLoadScene : public WaitingScreen {
public:
    // The picture of each destination.
    Handle<Object> objHangar, objStory, objEndless, objTeamOnline, objFreeOnline, objBaseOnline;
    int MissionPlayCounter = 0;  ///< since the last interstitial

    void SetData(const std::string& data) override;

private:
    void OnStart() override;
    void OnScreenFrame() override;

    bool LeadsToHangar() const { return widgetData[0] == "Hangar"; }
    /// Shows that picture alone, or none.
    void ShowPicture(const Object* chosen);
    void OfferInterstitial();

    bool loadLevel_ = false;
};
