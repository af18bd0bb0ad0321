#pragma once

#include "platform/core/Template.h"
#include "ui/MenuWidget.h"

class Button;
class GUIAvatar;
class Label;
class ProgressBar;
class Sprite;
class Widget;

/// The profile section: the pilot, the settings, the choice of avatars and the account, one page at a time.
class WidgetSetting : public MenuWidget {
public:
    Handle<Object> objTabs;
    Handle<Sprite> icnArrow;  ///< marks the chosen tab, whose sibling it is
    Handle<Button> btnProfile, btnSetting;
    Handle<Widget> contProfile, contSetting, contAvatar, contSaveRestore;

    // The screen manager fills these together with its header.
    Handle<Label> lblUserName, lblTrophy, lblLeagueName, lblXPLevel;
    Handle<Sprite> icnTrophy, icnAvatarBig;
    Handle<Sprite> icnAvatarBack;  ///< the frame over the chosen cell; its parent is centred on the cells'
    Handle<ProgressBar> prgsXP;

    Handle<Label> lblUserID, lblUserIDSave, lblUserIDRestore;
    /// The restore code of an account that this device had to set aside, shown while there is one to bring back.
    Handle<Object> objEarlierCode;
    Handle<Label> lblEarlierCode;
    Handle<Button> btnCodeDone;  ///< gives way to the earlier code

    Template<GUIAvatar> SampleSmallAvatar;
    Handle<Object> AvatarGrid;
    int Collumn = 4;
    Vec2 SmallAvatarDist{0};
    std::vector<Handle<GUIAvatar>> SmallAvatars;

    /// The data that opens the section on its settings rather than on the pilot.
    static constexpr const char* SettingsPage = "Settings";

    void SetData(const std::string& serializedData) override;
    void ShowAvatar(int avatar);

    void btnProfile_Clicked() { ShowPage(*contProfile, btnProfile); }
    void btnSettings_Clicked() { ShowPage(*contSetting, btnSetting); }
    void btnAvatar_Clicked() { ShowPage(*contAvatar, nullptr); }
    void btnSaveRestore_Clicked() { ShowPage(*contSaveRestore, nullptr); }
    void btnChangeName_Clicked();
    void btnGiftCode_Clicked();
    void btnInviteFriend_Clicked();
    void btnChangeAvatar_Clicked(int newAvatarIdx);
    void btnManualRecovery_Clicked();

private:
    void OnStart() override;
    /// The server may issue the account while the section is open.
    void OnScreenFrame() override {
        if (UpdateOnSecond) ShowCodes();
    }

    void ShowCodes();
    /// A page that has no tab hides the tab bar.
    void ShowPage(const Widget& page, const Button* tab);
};
