#pragma once

#include <array>

#include "ui/MenuWidget.h"

class GUITopPlayer;
class GUITypeWrite;
class Label;
class Widget;

/// Presents a mission while the camera circles the fighter, and then declares the pilot ready.
class WidgetStrikeBegin : public MenuWidget {
public:
    static constexpr int RowPairs = 4;

    Handle<Label> lblMainText;
    Handle<GUITypeWrite> lblDescription;
    std::vector<Handle<Object>> startEffects;

    Handle<Object> objTutorial;
    Handle<Widget> backTutorial, texTarvikGames, lblPresents, texLogo;

    Handle<Object> objEndless;
    Handle<Label> lblWaves;
    std::vector<Handle<Object>> waveEffects;

    Handle<Object> objTeamOnline;
    Handle<Widget> iconVS;
    Color colAlly = White, colAllyHollow = White, colEnemy = White, colEnemyHollow = White;
    /// The player's side fills them from the front, everybody else from the back.
    std::array<Handle<GUITopPlayer>, 2 * RowPairs> Players;
    Curve curvOnlinePlayer;  ///< a row's distance from the middle, in slide distances
    /// For each pair of rows: x is the curve's speed, y the slide distance, z the delay.
    std::array<Vec3, RowPairs> adjOnlinePlayerRows{};

    void SetData(const std::string& data) override;

private:
    void OnStart() override;

    Sequence Start_co();
    Sequence ShowLogos();
    Sequence ShowTitle();
    Sequence ShowWave();
    Sequence ShowRosters();

    void HidePanels();
    void FillRosters();
    void PlaceRows(float seconds);
    Label& Description() const;

    SequenceHandle startCoroutine_;
};
