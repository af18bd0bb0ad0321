#pragma once

#include "platform/core/TimeHold.h"
#include "ui/MenuWidget.h"

class Label;
class Sprite;

/// The pause menu. Game time stands still for as long as its object is active.
class WidgetPause : public MenuWidget {
public:
    Handle<Sprite> icnFighter;
    Handle<Label> lblOperation, lblMission;

    void SetData(const std::string& data) override;

    void btnResume_Clicked();
    void btnBuyAmmo_Clicked();
    void btnSetting_Clicked();
    void btnExit_Clicked();

private:
    void OnEnable() override;
    void OnDisable() override;

    TimeHold hold_;
};
