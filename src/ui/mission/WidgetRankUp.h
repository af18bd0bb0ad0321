#pragma once

#include "ui/MenuWidget.h"

class Label;
class Sprite;

/// Announces the league that the player has reached. Its object carries the fanfare's source.
class WidgetRankUp : public MenuWidget {
public:
    Handle<Object> effRank;
    Handle<Sprite> icnLeague;
    Handle<Label> lblLeaguePrize, lblLeagueName;

    void SetData(const std::string& data) override;
    void btnOK_Clicked();

private:
    void OnStart() override { effRank->SetActive(false); }
};
