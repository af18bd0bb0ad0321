/*
 * Moves the player between sections, sub-sections and popups by asking their screens to show or
 * hide. A switch records the new row in a static pointer, queues the requests, and leaves a
 * sequence running that repeats them until the section screens agree. Back navigation reads the
 * same pointers and deals with an open popup before it leaves the section. At start-up everything
 * is switched off first, the splash section is shown, and the other screens get their first run
 * half a second later.
 */
#include "ui/GUIManager.h"

#include "ads/AboutUI.h"
#include "ads/AdvertisementManager.h"
#include "ads/VeltaCallSDK.h"
#include "game/MissionManager.h"
#include "ui/common/WidgetToast.h"
#include "ui/map/WidgetEndlessSelectMission.h"

namespace {

constexpr float InitializationDelay = 0.5f;

// At a multiplier of 3 this is a third of a second. Passed to `Show` as the delay, it gives the
// outgoing screen time to leave first.
float AnimationLength(const MenuWidget& screen) { return 1 / screen.AnimationTimeMultiplyer; }

// Shared by all switches, so that a new one can stop the sequence of the one before.
SequenceHandle unfinishedSwitch;

/// A screen drops a request that matches the head of its queue, even when the opposite one waits behind that. After a
/// quick there and back the current section would stay blank, or the old one stay up; so they are asked until they
/// obey.
Sequence FinishSwitch(SECTION section, std::string data) {
    // `data` is held by value because the sequence outlives the call that started it; a reference
    // could dangle after the first `co_await`.
    for (;;) {
        bool finished = true;
        for (const SectionStruct& row : GUIManager::Me->SectionStructs) {
            MenuWidget& screen = *row.SectionWidget;
            const bool wanted = row.Section == section;
            if (screen.IsOpen() == wanted) continue;
            wanted ? screen.Show(AnimationLength(screen), data) : screen.Hide();
            // The request may have been dropped, so the state is read again. One screen that
            // disagrees is enough for another round in the next frame.
            finished &= screen.IsOpen() == wanted;
        }
        if (finished) co_return;
        co_await NextFrame();
    }
}

}  // namespace

void GUIManager::OnStart() {
    // Has to come before `GoToSection`, whose `Show` switches the splash screen on again.
    for (MenuWidget* screen : AllScreens()) screen->SetActive(false);
    CallLater(InitializationDelay, [this] { Initialization(); });
    GoToSection(SECTION::SplashScreen);
}

void GUIManager::OnDestroy() {
    // These point into this manager's tables and, being static, would dangle once it is gone;
    // `IsCurrent` would then read freed memory.
    CurrentSection = nullptr;
    CurrentSubSection = nullptr;
    CurrentPopup = nullptr;
}

std::vector<MenuWidget*> GUIManager::AllScreens() const {
    std::vector<MenuWidget*> screens;
    for (const auto& row : SectionStructs) screens.push_back(row.SectionWidget);
    for (const auto& row : SubSectionStructs) screens.push_back(row.SubSectionWidget);
    for (const auto& row : PopupStructs) screens.push_back(row.PopupWidget);
    return screens;
}

void GUIManager::Initialization() {
    for (MenuWidget* screen : AllScreens()) {
        screen->SetActive(true);
        const auto isSplash = [&](const SectionStruct& row) {
            return row.SectionWidget == screen && row.Section == SECTION::SplashScreen;
        };
        // A fresh screen counts as shown, so it plays a whole hide animation before it switches
        // itself off. The splash screen is left up to cover that.
        if (std::ranges::none_of(SectionStructs, isSplash)) screen->Hide();
    }
}

void GUIManager::GoToSection(SECTION section, const std::string& additionalData) {
    if (IsCurrent(section)) return;
    GoToSubSection(SUBSECTION::None);
    for (const SectionStruct& row : Me->SectionStructs)
        if (row.Section != section) row.SectionWidget->Hide();
    for (const SectionStruct& row : Me->SectionStructs) {
        if (row.Section != section) continue;
        CurrentSection = &row;
        row.SectionWidget->Show(AnimationLength(*row.SectionWidget), additionalData);
    }
    // An older sequence would go on asking for its own section and fight the new one over the same
    // screens.
    unfinishedSwitch.Stop();
    unfinishedSwitch = Me->StartSequence(FinishSwitch(section, additionalData));

    if (section == SECTION::SplashScreen) VeltaCallSDK::K7qCallSDK(ADsID::SplashShown);
    if (section == SECTION::Wait4Spawn) AdvertisementManager::Arm(AdTrigger::Wait4Spawn);
    if (section == SECTION::Home) Me->FirstTimeGetIntoMap = true;
}

void GUIManager::GoToSubSection(SUBSECTION subSection, const std::string& serializedData) {
    // The wait is needed only when another sub-section has to leave; otherwise the new one starts
    // at once.
    const bool replacesOne = std::exchange(CurrentSubSection, nullptr) != nullptr;
    for (const SubSectionStruct& row : Me->SubSectionStructs) row.SubSectionWidget->Hide();
    for (const SubSectionStruct& row : Me->SubSectionStructs) {
        if (row.SubSection != subSection) continue;
        CurrentSubSection = &row;
        row.SubSectionWidget->Show(replacesOne ? AnimationLength(*row.SubSectionWidget) : 0, serializedData);
    }
}

void GUIManager::ShowPopupMessage(POPUP popupMessage, const std::string& serializedData) {
    for (const PopupStruct& row : Me->PopupStructs) {
        if (row.Popup != popupMessage) continue;
        // The popup shown before is not closed. It stays open beneath, and `ClosePopup` can return
        // to it.
        CurrentPopup = &row;
        row.PopupWidget->GetObject().BringToFront();
        row.PopupWidget->SetActive(true);
        row.PopupWidget->Show(0, serializedData);
    }

    if (popupMessage == POPUP::Operations) AdvertisementManager::Arm(AdTrigger::Operations);
    if (popupMessage == POPUP::EndlessInfo && Me->FirstTimeGetIntoMap)
        AdvertisementManager::Arm(AdTrigger::EndlessInfo);
}

void GUIManager::GoBack() {
    if (About && About->IsActive()) return About->GoBack();
    if (!CurrentSection) return;
    // Kept from before the navigation, which may change `CurrentSection`: the last line asks about
    // the section in which back was pressed.
    const SectionStruct& section = *CurrentSection;
    if (CurrentPopup && CurrentPopup->PopupWidget->IsActive()) {
        ClosePopup(*CurrentPopup);
    } else if (section.Section == SECTION::Strike) {
        // In an online operation back does nothing here. Offline, a second press finds the pause
        // menu active and closes it.
        if (MissionManager::IsOfflineOperation()) ShowPopupMessage(POPUP::PauseMenu);
    } else if (section.Section != SECTION::Home) {
        if (section.BackSection == SECTION::None) return;
        GoToSection(section.BackSection);
    }
    if (section.Section == SECTION::SelectMissionEndless && Endless) Endless->ClearSelection();
}

void GUIManager::Dismiss(const Object& popup) {
    for (const PopupStruct& row : Me->PopupStructs)
        if (&row.PopupWidget->GetObject() == &popup) CurrentPopup = &row;
    GoBacK();
}

void GUIManager::ClosePopup(const PopupStruct& popup) {
    popup.PopupWidget->Hide();
    // A fixed successor takes precedence, and the search for other open popups is skipped.
    if (popup.BackPopup != POPUP::None) return ShowPopupMessage(popup.BackPopup);

    // Showing an open popup again only makes it the current one. One that is closing would come back with no data.
    for (const PopupStruct& row : PopupStructs)
        if (&row != &popup && row.PopupWidget->IsOpen()) ShowPopupMessage(row.Popup);
    // Popups shown again were each brought to the front, so the closing one is raised last and
    // fades out above them.
    popup.PopupWidget->GetObject().BringToFront();
}

void GUIManager::ShowToast(const std::string& content, float duration) {
    WidgetToast& toast = *Me->ToastScreen;
    if (toast.IsActive()) return;
    // A duration of 2 seconds gives a multiplier of 0.5, so the show curve is spread over those 2
    // seconds.
    toast.AnimationTimeMultiplyer = 1 / duration;
    toast.Show(0, content);
}
