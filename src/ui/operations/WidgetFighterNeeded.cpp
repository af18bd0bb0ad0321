/*
 * Shows the name and picture of the fighter whose UID comes in as data, and keeps the effects of
 * the operations popup off from SetData until Hide.
 */
#include "ui/operations/WidgetFighterNeeded.h"

#include "data/CommonDB.h"
#include "data/GameDic.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/GUIManager.h"
#include "ui/operations/WidgetOperations.h"

void WidgetFighterNeeded::SetData(const std::string& data) {
    MenuWidget::SetData(data);
    const auto& fighter = CommonDB::Fighters.at(DataInt(0));
    lblFighterNeeded->Text = Format(GameDic::tr(Dic::fighter_needed), fighter.Name);
    icnFighter->SpriteName = Format("Fighter{0}", fighter.UID);
    covered_ = GUIManager::Popup<WidgetOperations>();
    covered_->ShowEffects(false);
}

// Undoes the ShowEffects(false) of SetData. Without it the operations popup would lack its effects
// until its own SetData ran again.
void WidgetFighterNeeded::Hide() {
    MenuWidget::Hide();
    if (covered_) covered_->ShowEffects(true);
}

void WidgetFighterNeeded::btnOK_Clicked() { GUIManager::Dismiss(GetObject()); }
