#pragma once

#include <string>

#include "platform/render/Texture.h"
#include "ui/MenuWidget.h"

class GUIWaiting;
class Label;
class Sprite;
class Widget;

/// A carousel of the studio's other games. Each banner is downloaded once, and then read from the data folder.
class WidgetOurGames : public MenuWidget {
public:
    /// The path comes from a database that the server may replace. It must stay inside the data folder, and its
    /// ending keeps it off the settings and the dictionaries there.
    static bool IsBannerPath(const std::string& path);

    Handle<GUIWaiting> waiting;
    Handle<Sprite> texMain;
    TexturePtr texBlack;  ///< in place of a banner; when empty, what lies behind shows
    Handle<Label> lblName, lblPage, lblPrize;
    Handle<Widget> btnInstallPrize, objInstalled;
    Handle<Widget> wdgGame, wdgNoGames;
    int ItemIndex = 0;

    void UpdateGUIInfo() override;
    void Right_Clicked() { Turn(1); }
    void Left_Clicked() { Turn(-1); }

private:
    void Turn(int step);
    Sequence LoadTexture(std::string image_path);

    std::string shownPath_;
};
