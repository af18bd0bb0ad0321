/*
 * Lists the weapons of one slot in a horizontal scroll view. OnStart clones a fixed set of rows
 * once, and SetData then fills or hides them for the range it is given, so OnStart has to have run
 * before. No rows are created or destroyed afterwards.
 */
#include "ui/hangar/WidgetMissilesShowcase.h"

#include "data/GameDic.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollBar.h"
#include "ui/hangar/GUIMissileShowCaseScrollItem.h"

namespace {

constexpr float RewindDelay = 0.1f;

}  // namespace

void WidgetMissilesShowcase::OnStart() {
    for (int i = 0; i < RowCount; ++i) {
        auto& row = SampleScrollItem.CloneUnder(ScrlviewMissiles->Content());
        // Rows go to the right from the start of the content, ItemDistant apart.
        row.GetTransform().SetLocalPosition(Vec3(i * ItemDistant, 0, 0));
        ScrollItems[i] = row;
    }
}

void WidgetMissilesShowcase::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    SlotNo = DataInt(0);
    StartMissileIndex = DataInt(1);
    EndMissileIndex = DataInt(2);
    lblTitle->Text = GameDic::st(Format("%hangar_slot_{0}_title%", SlotNo));
    for (int i = 0; i < RowCount; ++i) {
        // A range of 10 to 12 fills rows 0 to 2 and hides the other two. Weapons beyond the fifth
        // of a range get no row.
        const int weapon = StartMissileIndex + i;
        ScrollItems[i]->SetActive(weapon <= EndMissileIndex);
        if (weapon <= EndMissileIndex) ScrollItems[i]->Initialize(weapon, SlotNo);
    }
    GotoPosition();
    // Rewinds a second time shortly after, so that the list still stands at its start if the
    // scroll bar has moved in the meantime.
    CallLater(RewindDelay, [this] { GotoPosition(); });
}

void WidgetMissilesShowcase::UpdateGUIInfo() {
    for (const auto& row : ScrollItems) row->UpdateGUIInfo();
}

void WidgetMissilesShowcase::OnScreenFrame() {
    if (UpdateOnSecond) UpdateGUIInfo();
}

void WidgetMissilesShowcase::GotoPosition() { ScrollBar->SetValue(0); }
