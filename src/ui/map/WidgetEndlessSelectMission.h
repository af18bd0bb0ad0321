#pragma once

#include "ui/MenuWidget.h"

class AudioSource;
class GUIMissionButton;
class GUIMissionIcon;
class GUIMissionIndicator;
class Label;
class Widget;

/// The map from which an endless mission is chosen. Icon and button `i` stand for mission `i`.
class WidgetEndlessSelectMission : public MenuWidget {
public:
    Handle<Label> lblWaveNo;
    Handle<Widget> IranMap;        ///< pinned by its centre to a fraction of `BackContainer`
    Handle<Widget> BackContainer;  ///< covers the screen
    Handle<Widget> ClearArea;      ///< where neither the list nor the header covers the map
    std::vector<Handle<GUIMissionIcon>> MissionIcons;
    std::vector<Handle<GUIMissionButton>> MissionButtons;
    Handle<GUIMissionIndicator> MissionIndicator;
    Handle<AudioSource> MissionSound;

    void Hide() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;
    void SettledDown() override;

    /// Pans by screen pixels, along each axis on which the map would still cover its frame.
    void MoveIranMap(Vec2 delta);
    void User_Taped(Vec2 screenPos);
    void ClearSelection();
    /// Switches the beacons of the open missions on, or all of them off.
    void ShowEffects(bool show);

private:
    void OnScreenFrame() override;
    Vec2 MapAnchor() const;
    void SetMapAnchor(Vec2 anchor);
    /// Brings the open missions into the clear part of the screen.
    void FrameOpenMissions();
};
