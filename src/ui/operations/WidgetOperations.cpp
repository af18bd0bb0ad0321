/*
 * Each time data arrives, the popup switches its effects on, sets up its mode buttons, turns the
 * lights red and asks for a connection. OnScreenFrame then watches RealtimeManager::Connected and
 * turns the lights green.
 */
#include "ui/operations/WidgetOperations.h"

#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/RealtimeManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteParticles.h"
#include "ui/common/GUIMovRotScal.h"
#include "ui/operations/GUIOperationButton.h"

void WidgetOperations::OnStart() {
    ShowEffects(false);
    lblMMScore->SetActive(GameManager::Me->DebugMode != DebugMODE::NoDebug);
}

void WidgetOperations::SetData(const std::string& data) {
    MenuWidget::SetData(data);
    ShowEffects(true);
    for (const auto& button : operationButtons) button->Initialize();
    SetLights(false);
    lblMMScore->Text = std::to_string(GameManager::Client->mm_score);
    RealtimeManager::Connect();
}

void WidgetOperations::OnScreenFrame() {
    // TurnGreen keeps this to one call per opening, so the lights are not set anew on every frame.
    // Only SetData turns them red again.
    if (!TurnGreen && RealtimeManager::Connected) SetLights(true);
}

void WidgetOperations::ShowEffects(bool shown) {
    for (const auto& effect : effects) effect->SetActive(shown);
}

void WidgetOperations::SetLights(bool connected) {
    TurnGreen = connected;
    for (const auto& light : GreenIcons) {
        light->Tint = connected ? colGreen : colRed;
        // A light that has no GUIMovRotScal changes its tint and nothing more.
        if (auto* pulse = light->GetComponent<GUIMovRotScal>()) pulse->SetEnabled(connected);
    }
}
