/*
 * Builds the wheel of fortune popup, with the wheel on one side and a showcase, a note and the
 * main button on the other. The parts that turn hang on the wheel's face, while the rim, lamps,
 * hub and pointer hang on the stand and keep still. Several widgets are alternatives laid over one
 * another, such as the two headings, the three notes and the three button faces. The screen
 * component receives a handle to each and has to pick the one that suits its state.
 */
#include "platform/audio/AudioSource.h"
#include "platform/core/Text.h"
#include "scenes/gui/GuiScene.h"
#include "scenes/gui/kit/Flourishes.h"
#include "scenes/gui/rewards/RewardScreens.h"
#include "ui/rewards/WidgetWheelOfFortune.h"

using namespace Theme;

namespace {

using Wheel = WidgetWheelOfFortune;

constexpr float RimSize = 540, FaceSize = 470, LampRadius = 250, SideWidth = 440;
constexpr int Lamps = 20;
/// The weapons' sectors are filled in for the player's league.
constexpr const char* SectorIcons[Wheel::Sectors] = {"reward_coins", "",           "Missile 16", "reward_coins", "",
                                                     "reward_chest", "Missile 17", "",           "reward_coins", ""};

void AddLamps(Widget& stand) {
    // Even lamps go into one group and odd lamps into the other, each with its own pulse, so that
    // neighbours do not brighten together.
    for (int set = 0; set < 2; ++set) {
        Widget& lamps = AddGroup(stand, "Lamps");
        for (int lamp = set; lamp < Lamps; lamp += 2) {
            // Twenty lamps stand 18 degrees apart. With the sine for x and the cosine for y they
            // run clockwise from the top: lamp 0 is at (0, 250) and lamp 5, at 90 degrees, is at
            // (250, 0).
            const float angle = glm::radians(360.0f / Lamps * static_cast<float>(lamp));
            const Vec2 at = LampRadius * Vec2(std::sin(angle), std::cos(angle));
            AddSprite(lamps, "Lamp", "glow", Placement::Free(at, Vec2(44)), Rgb(0xFFE9A8)).Additive = true;
        }
        AddPulse(lamps, set == 0 ? 0.9f : 1.3f, 0.1f);
    }
}

void AddWheel(Wheel& screen, Widget& stand) {
    Sprite& face = AddSprite(stand, "Spinner", "wheel_face", Placement::Free({0, 0}, Vec2(FaceSize)));
    screen.Spinner = face;
    // SectorIcons has to keep pace with Wheel::Sectors. A larger count would leave null pointers
    // at its end, and a smaller one would not compile.
    for (int sector = 0; sector < Wheel::Sectors; ++sector) {
        // A group without size at the centre of the face. Turning it swings its children round to
        // their sector, so they can all be placed as if the sector were at the top.
        Widget& spoke = AddGroup(face, Format("Sector {0}", sector), Placement::Free({0, 0}, {0, 0}));
        spoke.GetTransform().SetLocalEuler({0, 0, -Wheel::BearingOf(sector)});
        // The amount reaches from 116 to 148 out from the centre and the prize from 149 to 217, so
        // they do not touch and both stay within the face's radius of 235.
        screen.WheelSections[sector] = {
            Outlined(AddLabel(spoke, "Amount", "", TextStyle::Value, Placement::Free({0, 132}, {76, 32}))),
            AddIcon(spoke, "Prize", SectorIcons[sector], Placement::Free({0, 183}, {100, 68}))};
    }
    // From here on the parts are added to the stand, over the face, and do not turn with it.
    AddSprite(stand, "Rim", "wheel_rim", Placement::Fill());
    AddLamps(stand);
    AddIcon(stand, "Hub", "icon_jet", Placement::Free({0, 0}, Vec2(54)), Amber);
    AddIcon(stand, "Pointer", "wheel_pointer", Placement::Free({0, 248}, {56, 72}));
    screen.audSpinning = stand.GetObject().Add<AudioSource>("wheel_tick");

    Widget& effect = AddGroup(stand, "Prize Effect", Placement::Free({0, 170}, Vec2(40)));
    AddShockwave(effect, Placement::Free({0, 0}, Vec2(520)), Amber);
    AddSparkBurst(effect, Placement::Fill(), Amber);
    screen.objPrizeParticle = effect.GetObject();
    // Hidden with its shockwave and sparks inside, so that switching this one object on sets off
    // the whole effect.
    effect.SetActive(false);
}

void AddShowcase(Wheel& screen, Widget& side) {
    Sprite& niche = AddPanel(side, "Showcase", Placement::Row(0, 340), PanelStyle::Well);
    Widget& window = AddGroup(niche, "Window", Placement::Fill(6));
    window.ClipsChildren = true;
    AddRays(window, Placement::Fill(-90));
    // One place for both headings, the offer before the spin and the announcement after it, so
    // they must not be shown together.
    const Placement heading = Placement::Row(14, 48, Gap);
    screen.objTopPrize = AddLabel(niche, "Top Prize", "%rewards_top_prize%", TextStyle::Heading, heading).GetObject();
    screen.objWon =
        AddLabel(niche, "Won", "%rewards_won%", TextStyle::Title, heading, Align::Center, Amber).GetObject();
    Sprite& prize = AddIcon(niche, "Prize", "", {Spot::Center, {0, 10}, {240, 170}});
    AddSparkles(prize);
    // Pairs a label with an icon, as each entry of `WheelSections` does.
    screen.Showcase = {Outlined(AddLabel(niche, "Amount", "", TextStyle::Display, Placement::BottomRow(8, 84, Gap))),
                       prize};
}

void AddMainButton(Wheel& screen, Widget& side) {
    // The arrows bob about a point a little left of their parent's centre.
    constexpr float Shift = 19;
    // The row moves right by Shift and the button back left by as much, so the button stays
    // centred in the side column. Only the arrows, children of `origin`, keep the offset that
    // makes up for their bobbing point.
    Widget& row = AddGroup(side, "Action", {Spot::Bottom, {Shift, 0}, {0, ButtonHeight}});
    Widget& origin = AddGroup(row, "Origin", {Spot::Center, {0, 0}, {0, 0}});
    Button& button =
        AddButton(origin, "Btn Spin", "", ButtonStyle::Primary, Placement::Free({-Shift, 0}, {280, ButtonHeight}),
                  [&screen] { screen.BtnMain_Clicked(); });
    screen.btnMain = button;
    // The button's own caption is empty and these three lie over it in one place. All of them lead
    // to the same handler, which has to act by the screen's state.
    const auto addFace = [&](const char* name, const char* text) -> Object& {
        return AddLabel(button, name, text, TextStyle::Heading, Placement::Fill(Gap, 6, Gap, 4), Align::Center, Ink)
            .GetObject();
    };
    screen.objView = addFace("View", "%hangar_watch_video%");
    screen.objSpin = addFace("Spin", "%rewards_spin%");
    screen.objOK = addFace("OK", "%rewards_ok%");
    BindKeys(button, Key::Enter, PadButton::A);

    // The left arrow uses the icon that points right and the right arrow the one that points left,
    // so both point in at the button.
    screen.iconArrowLeft = AddSprite(origin, "Arrow", "icon_right", Placement::Free({0, 0}, Vec2(44)), Amber);
    screen.iconArrowRight = AddSprite(origin, "Arrow", "icon_left", Placement::Free({0, 0}, Vec2(44)), Amber);
    // Swings from 0 out to 18 and back within 0.9. It ends on the value it starts from, so the
    // loop has no jump.
    screen.curvArrow = Curve::Smooth({{0, 0}, {0.45f, 18}, {0.9f, 0}}).Looping();
}

}  // namespace

void AddWheelPopup(GuiScene& gui) {
    auto popup = gui.AddPopup<Wheel>("Wheel Of Fortune", POPUP::Spinwheel, "%rewards_wheel_title%", {1060, 672});
    Wheel& screen = popup.Screen;
    gui.Manager.WheelOfFortune = screen;

    Widget& side = AddGroup(popup.Body, "Side", {{1, -SideWidth}, {0}, {1}, {1}});
    AddShowcase(screen, side);
    // The showcase ends at 340, so the notes begin 16 below it. All three share this place.
    const Placement note = Placement::Row(356, 100, Gap);
    screen.objWinPrize = AddParagraph(side, "Invitation", "%rewards_wheel_text%", note).GetObject();
    screen.objComebakLater = AddParagraph(side, "Come Back", "%rewards_wheel_later%", note).GetObject();
    screen.objSpinGranted = AddParagraph(side, "Granted", "%rewards_wheel_ready%", note).GetObject();
    AddMainButton(screen, side);

    Widget& bay = AddGroup(popup.Body, "Bay", {Spot::Left, {0, -4}, Vec2(RimSize)});
    Widget& stand = AddGroup(bay, "Wheel");
    AddWheel(screen, stand);
    gui.Mirror(popup.Center);
    // Turns the wheel back after the popup's mirroring, so that the sectors keep their bearings.
    // The bay around it stays mirrored, and so the wheel still changes sides with the layout.
    gui.Mirror(stand);
}
