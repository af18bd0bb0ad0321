#pragma once

#include <string>
#include <vector>

#include "ui/MenuWidget.h"
#include "ui/ScreenIds.h"

class AboutUI;
class GUILoadingAd;
class GUITop;
class Label;
class ProgressBar;
class Sprite;
class WidgetDailyReward;
class WidgetEndlessSelectMission;
class WidgetHome;
class WidgetLoadScene;
class WidgetMissilesShowcase;
class WidgetRanking;
class WidgetSetting;
class WidgetSplashScreen;
class WidgetToast;
class WidgetWheelOfFortune;

struct SectionStruct {
    std::string Name;
    SECTION Section = SECTION::None;
    Handle<MenuWidget> SectionWidget;
    SECTION BackSection = SECTION::None;
};

struct SubSectionStruct {
    std::string Name;
    SUBSECTION SubSection = SUBSECTION::None;
    Handle<MenuWidget> SubSectionWidget;
};

struct PopupStruct {
    std::string Name;
    POPUP Popup = POPUP::None;
    Handle<MenuWidget> PopupWidget;
    POPUP BackPopup = POPUP::None;  ///< opened when back navigation closes this one
};

/// The one screen controller: it knows every section and popup, and navigates between them.
class GUIManager : public Component {
public:
    static inline Handle<GUIManager> Me;
    // Rows of the tables below, or null.
    static inline const SectionStruct* CurrentSection = nullptr;
    static inline const SubSectionStruct* CurrentSubSection = nullptr;
    static inline const PopupStruct* CurrentPopup = nullptr;  ///< the one shown last, even after it has closed

    // Filled by the scene, and left alone afterwards.
    std::vector<SectionStruct> SectionStructs;
    std::vector<SubSectionStruct> SubSectionStructs;
    std::vector<PopupStruct> PopupStructs;

    Handle<GUITop> TopWidget;
    Handle<WidgetSplashScreen> SplashScreen;
    Handle<WidgetLoadScene> LoadMissionScreen;
    Handle<::WidgetHome> WidgetHome;
    Handle<WidgetMissilesShowcase> MissileShowcase;
    Handle<WidgetToast> ToastScreen;
    Handle<WidgetEndlessSelectMission> Endless;
    Handle<WidgetDailyReward> DailyReward;
    Handle<WidgetRanking> Ranking;
    Handle<WidgetSetting> ProfileSetting;
    Handle<WidgetWheelOfFortune> WheelOfFortune;
    Handle<GUILoadingAd> LoadingAd;
    Handle<AboutUI> About;

    // The header, which lies on the top bar.
    Handle<Label> lblPlayerName, lblPlayerLevel, lblPlayerXp, lblTrophy, lblGold;
    Handle<ProgressBar> prgsXP, prgsTrophy;
    Handle<Sprite> icnLeague;
    Handle<Object> effXP, GoldIncreaseEffect;
    /// What the gold counter shows on its way to the balance. A float could not hold a large balance exactly.
    double GoldAmount = -1;

    bool FirstTimeGetIntoMap = true;

    /// Does nothing when that section is the current one. Open popups stay open.
    static void GoToSection(SECTION section, const std::string& additionalData = "");
    static void GoToSubSection(SUBSECTION subSection, const std::string& serializedData = "");
    static void ShowPopupMessage(POPUP popupMessage, const std::string& serializedData = "");
    /// Closes the current popup or, with none open, leaves the section.
    static void GoBacK() { Me->GoBack(); }
    void GoBack();
    /// Back navigation for a popup's own close button: it closes that popup, even when one that was opened over it
    /// has hidden itself and so is still the current one.
    static void Dismiss(const Object& popup);
    /// Dropped while another toast is showing.
    static void ShowToast(const std::string& content, float duration);

    static bool IsCurrent(SECTION section) { return CurrentSection && CurrentSection->Section == section; }

    /// The first registered screen of that type, or null.
    template <class T>
    static T* Section() {
        return FirstOfType<T>(Me->SectionStructs, &SectionStruct::SectionWidget);
    }
    template <class T>
    static T* SubSection() {
        return FirstOfType<T>(Me->SubSectionStructs, &SubSectionStruct::SubSectionWidget);
    }
    template <class T>
    static T* Popup() {
        return FirstOfType<T>(Me->PopupStructs, &PopupStruct::PopupWidget);
    }

    // The header, in GUIManagerHeader.cpp. These do nothing in a scene that has none.

    static void FillInitInfo();
    static void UpdatePlayerAvatar();
    static void UpdatePlayerNameGUI();
    static void UpdateGUIXP(bool showEffect);
    static void UpdateGUITrophy(bool showEffect);
    /// Celebrates a gain. The counter follows the balance by itself.
    static void UpdateGUIGold();

    // What a drag or a tap that no screen takes means in the current section, in GUIManagerTouch.cpp.

    /// `smoothAxis` coasts on after the finger has lifted; `exactDelta` is the finger's own way.
    void FreeTouch_Move(Vec2 smoothAxis, Vec2 exactDelta, Vec2 screenPos);
    void FreeTouch_Tap(Vec2 screenPos);

    // Texts, in GUIManagerText.cpp.

    /// In Persian and Arabic, the text with its letters unified, joined and in display order; otherwise unchanged.
    static std::string LangFix(const std::string& str);
    /// A copy with the character at `index` replaced.
    static std::string ReplaceAt(const std::string& input, int index, char32_t newChar);
    /// A name without the characters that separate fields in screen data and server replies.
    static std::string Unmark(const std::string& str);
    /// A duration in seconds in Persian words, or `zeroString` when nothing is left.
    static std::string TimeToString(int t, const std::string& zeroString);
    /// The same as "1d 2h" or "12:30".
    static std::string TimeToStringEn(int t, const std::string& zeroString);

private:
    template <class T, class Row>
    static T* FirstOfType(const std::vector<Row>& rows, Handle<MenuWidget> Row::*widget) {
        for (const Row& row : rows)
            if (T* match = dynamic_cast<T*>((row.*widget).Get())) return match;
        return nullptr;
    }

    void OnWake() override { Me = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Lets every screen run once, behind the splash screen, and put itself away.
    void Initialization();
    std::vector<MenuWidget*> AllScreens() const;
    void ClosePopup(const PopupStruct& popup);
};
