#pragma once

#include "ui/MenuWidget.h"

class Label;
class Sprite;
class WidgetOperations;

/// Says which fighter a locked mode asks for. Its data is that fighter's UID.
class WidgetFighterNeeded : public MenuWidget {
public:
    Handle<Label> lblFighterNeeded;
    Handle<Sprite> icnFighter;

    void SetData(const std::string& data) override;
    void Hide() override;
    void btnOK_Clicked();

private:
    Handle<WidgetOperations> covered_;  ///< its effects rest while this popup is open
};
