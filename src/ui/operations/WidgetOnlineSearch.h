#pragma once

#include "ui/MenuWidget.h"

class AudioSource;
class GUIWaiting;
class Label;
class Sprite;

/// Asks the match channel for a match, and waits until the channel closes it. Its data is the operation's number.
class WidgetOnlineSearch : public MenuWidget {
public:
    static inline Handle<WidgetOnlineSearch> Me;

    Handle<Label> lblOperationName;
    Handle<Sprite> sprOperation;
    std::vector<std::string> OperationPictures;  ///< by operation
    Handle<Object> objConnecting;
    Handle<AudioSource> FoundSound;  ///< heard as the found sign comes up
    Handle<GUIWaiting> waiting;
    std::vector<Handle<Sprite>> Planes;  ///< a running light
    Color colActive = White, colDeactive = White;
    int planeIdx = 0;

    /// Shows that a match has been found and is being joined. Does nothing in a scene without the popup.
    static void SetConnecting(bool connecting);

    void SetData(const std::string& data) override;
    void UpdateGUIInfo() override;

private:
    void OnStart() override { Me = this; }
    void OnScreenFrame() override;

    float nextStep_ = 0;
};
