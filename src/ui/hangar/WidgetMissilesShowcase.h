#pragma once

#include <array>

#include "platform/core/Template.h"
#include "ui/MenuWidget.h"

class GUIMissileShowCaseScrollItem;
class Label;
class ScrollBar;
class ScrollView;

/// The weapons that one slot can hold, side by side. Its data is the slot, the first weapon and the last.
class WidgetMissilesShowcase : public MenuWidget {
public:
    static constexpr int RowCount = 5;

    Template<GUIMissileShowCaseScrollItem> SampleScrollItem;
    Handle<ScrollView> ScrlviewMissiles;
    Handle<::ScrollBar> ScrollBar;
    Handle<Label> lblTitle;
    int ItemDistant = 0;

    std::array<Handle<GUIMissileShowCaseScrollItem>, RowCount> ScrollItems;
    int SlotNo = 0, StartMissileIndex = 0, EndMissileIndex = 0;

    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

private:
    void OnStart() override;
    void OnScreenFrame() override;
    void GotoPosition();
};
