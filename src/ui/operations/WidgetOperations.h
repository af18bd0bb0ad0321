#pragma once

#include "ui/MenuWidget.h"

class GUIOperationButton;
class Label;
class Sprite;
class SpriteParticles;

/// The popup in which a game mode is chosen. Opening it opens the match channel.
class WidgetOperations : public MenuWidget {
public:
    std::vector<Handle<SpriteParticles>> effects;
    Handle<Label> lblMMScore;  ///< for developers
    std::vector<Handle<GUIOperationButton>> operationButtons;
    std::vector<Handle<Sprite>> GreenIcons;  ///< the connection lights
    Color colGreen = White, colRed = White;
    bool TurnGreen = false;

    void SetData(const std::string& data) override;
    void ShowEffects(bool shown);

private:
    void OnStart() override;
    void OnScreenFrame() override;

    void SetLights(bool connected);
};
