/*
 * Builds what can lie over the ordinary screens: the loading and splash covers, the exit popup,
 * the frame rate and the toast. The covers are registered as sections, so that the manager can
 * lead to them, but are moved into a layer in front of the popups. Both share the shade and the
 * strip with tip and progress bar. The toast is known to the manager by its own pointer and not
 * through the tables, so its hidden state has to be set here by hand. The emblem and the spinner
 * are also used by the server's start-up overlay.
 */
#include "scenes/gui/StartupScreens.h"

#include "game/DeveloperOnly.h"
#include "platform/widgets/Atlas.h"
#include "ui/common/FPSDisplay.h"
#include "ui/common/GUIWaiting.h"
#include "ui/common/WidgetToast.h"
#include "ui/startup/WidgetExit.h"
#include "ui/startup/WidgetLoadScene.h"
#include "ui/startup/WidgetSplashScreen.h"

using namespace Theme;

namespace {

constexpr float Inset = 64;

/// A section that lies over the top bar and the popups, and keeps fingers from them.
template <class T>
T& AddCover(GuiScene& gui, const std::string& name, SECTION section) {
    // `AddSection` registers the screen and puts it in the sections layer; the next step moves it
    // to the covers. Keeping the local pose makes it fit the new layer as it fitted the old one.
    T& screen = gui.AddSection<T>(name, section);
    screen.GetObject().SetParent(&gui.Covers.GetObject(), Object::Keep::LocalPose);
    // Being touchable, the cover takes the taps that would otherwise reach what lies behind.
    screen.template GetComponent<Widget>()->Touchable = true;
    return screen;
}

void AddShade(Parent parent) {
    AddSprite(parent, "Shade", "fade_up", Placement::BottomRow(0, 400), Faded(Night, 0.95f));
}

// Hands the tip and the bar to the fields of `WaitingScreen`, the base that both covers share, so
// one function serves both. The tip begins 46 from the left to clear the 32 wide bulb.
void AddProgress(GuiScene& gui, WaitingScreen& screen, Parent parent) {
    Widget& strip = AddGroup(parent, "Strip", Placement::BottomRow(36, 100, Inset));
    AddIcon(strip, "Bulb", "icon_tip", {Spot::TopLeft, {0, -18}, {32, 32}}, Amber);
    screen.lblTipOfTheDay = AddParagraph(strip, "Tip", "", Placement::Fill(46, 32, 0, 0), Align::Left);
    screen.progress = AddBar(strip, "Progress", Placement::BottomRow(4, 14), Amber);
    gui.Mirror(strip);
}

void AddLoadingScreen(GuiScene& gui) {
    auto& screen = AddCover<WidgetLoadScene>(gui, "Load Scene", SECTION::LoadScene);
    gui.Manager.LoadMissionScreen = screen;
    Widget& main = AddMainContainer(screen);
    AddSprite(main, "Ground", Atlas::Solid, Placement::Fill(), Night);

    // One name yields the picture "loading_<name>" and the text "%loading_<name>%", so both must
    // exist for a new destination. For "naval" these are "loading_naval" and "%loading_naval%".
    const auto addDestination = [&](const std::string& name) -> Object& {
        Sprite& picture = AddPicture(main, "Picture " + name, "loading_" + name);
        AddShade(picture);
        Widget& heading = AddGroup(picture, "Heading", Placement::BottomRow(136, 112, Inset));
        AddLabel(heading, "Lead", "%loading_caption%", TextStyle::Value, Placement::Row(0, 28), Align::Left, Amber);
        AddLabel(heading, "Name", "%loading_" + name + "%", TextStyle::Display, Placement::Row(40, 72), Align::Left);
        gui.Mirror(heading);
        return picture.GetObject();
    };
    // All six pictures fill the same place; each is handed to the screen as an object of its own.
    screen.objHangar = addDestination("hangar");
    screen.objStory = addDestination("school");
    screen.objEndless = addDestination("endless");
    screen.objTeamOnline = addDestination("team");
    screen.objFreeOnline = addDestination("free");
    screen.objBaseOnline = addDestination("naval");
    // Added after the pictures, so that the strip is drawn over whichever of them is showing.
    AddProgress(gui, screen, main);
}

void AddSplashScreen(GuiScene& gui) {
    auto& screen = AddCover<WidgetSplashScreen>(gui, "Splash Screen", SECTION::SplashScreen);
    gui.Manager.SplashScreen = screen;
    AddPicture(screen, "Picture", "splash");
    AddShade(screen);
    AddIcon(screen, "Wordmark", "wordmark", {Spot::TopLeft, {Inset - 16, -56}, {560, 140}});
    AddProgress(gui, screen, screen);

    // Black and emblem come after the picture, wordmark and strip and so cover them at the start.
    screen.BlackBack = AddSprite(screen, "Black", Atlas::Solid, Placement::Fill(), Rgb(0x000000));
    screen.Logo = AddEmblem(screen);
    screen.FadeStart = 0.15f;
    screen.FadeSpeed = 4;
}

void AddExitPopup(GuiScene& gui) {
    auto popup = gui.AddPopup<WidgetExit>("Exit", POPUP::Exit, "%exit_title%", {600, 320});
    // The question leaves the height of a button and a margin free at the bottom for the row
    // below.
    AddParagraph(popup.Body, "Question", "%exit_question%", Placement::Fill(0, ButtonHeight + Margin, 0, 0));
    const Placement row = Placement::BottomRow(0, ButtonHeight);
    AddButton(popup.Body, "Btn Stay", "%exit_stay%", ButtonStyle::Secondary, row.Cell(0, 2), GUIManager::GoBacK);
    Button& quit = AddButton(
        popup.Body, "Btn Quit", "%exit_quit%", ButtonStyle::Danger, row.Cell(1, 2),
        [&screen = popup.Screen] { screen.btnExit_Clicked(); }, "icon_power");
    BindKeys(quit, Key::Enter, PadButton::A);
    gui.Mirror(popup.Center);
}

/// Above the NoDebug level, the frame rate in the corner of every screen.
void AddFrameRate(GuiScene& gui) {
    Label& readout = Outlined(AddLabel(gui.Overlays, "Frame Rate", "", TextStyle::Small,
                                       {Spot::TopLeft, {6, -2}, {120, 22}}, Align::Left, White));
    // The label and the component that writes to it share one object, so `DeveloperOnly` governs
    // both.
    readout.GetObject().Add<FPSDisplay>().lblFPS = readout;
    readout.GetObject().Add<DeveloperOnly>();
}

void AddToast(GuiScene& gui) {
    constexpr float ToastWidth = 800, ToastHeight = 76;
    auto& toast = GuiScene::AddScreenObject(gui.Overlays, "Toast").Add<WidgetToast>();
    gui.Manager.ToastScreen = toast;
    // It lies for a moment over the top bar, whose numbers can wait, rather than over the title of the popup that it
    // answers; the gold at the bar's right end stays in sight. Nothing behind it may read through.
    Widget& center =
        AddCenterContainer(toast, {Spot::Top, {0, -(TopBarHeight - ToastHeight) / 2}, {ToastWidth, ToastHeight}});
    AddSolidPanel(center, "Panel", Placement::Fill(), PanelStyle::Selected);
    toast.lblMainText = AddParagraph(center, "Message", "", Placement::Fill(Margin, 8, Margin, 8));
    toast.lblMainText->FontName = "bold";

    // A toast asked for one second is readable for about a second and a half.
    toast.ShowCurve = Curve::Smooth({{0, 0}, {0.1f, 1}});
    // The curve stays at 0 up to 1.5 and climbs to 1 by 1.7, so the toast does not begin to go as
    // soon as hiding starts.
    toast.HideCurve = Curve::Smooth({{0, 0}, {1.5f, 0}, {1.7f, 1}});
    // The manager's start-up puts away only what is in its tables.
    toast.LastStateIsShow = false;
    // The percentage and the alpha have to agree with the hidden state set above, or the first
    // showing would start from a visible toast.
    toast.ShowPercent = center.Alpha = 0;
    toast.SetActive(false);
}

}  // namespace

Widget& AddEmblem(Parent parent) { return AddIcon(parent, "Emblem", "emblem", {Spot::Center, {0, 30}, {480, 360}}); }

Widget& AddStartupSpinner(Parent parent) {
    // The centre of the ring is 220 below the middle. The emblem, 360 high and raised by 30, ends
    // 150 below it, and the ring, 44 high, starts at 198, which leaves 48 between them.
    return *AddSpinner(parent, "Ring", {Spot::Center, {0, -220}, {44, 44}}, Muted).GetComponent<Widget>();
}

void AddStartupScreens(GuiScene& gui) {
    AddLoadingScreen(gui);
    AddSplashScreen(gui);
    AddExitPopup(gui);
    AddFrameRate(gui);
    AddToast(gui);
}
