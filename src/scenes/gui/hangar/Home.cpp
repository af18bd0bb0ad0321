/*
 * Builds the home section of the hangar around one `WidgetHome`. Each helper fills a part of a
 * side container, stores the labels, bars and icons that change later in the fields of `home`, and
 * leads its clicks to the methods of `home`, to the manager or to a component of its own. The
 * parts are placed by numbers that depend on each other: the carousel stands on the height of the
 * loadout tiles and the daily reward on that of the fighter card. Texts that are created empty are
 * for `home` and its components to fill in. Mirroring comes at the end, when the containers that
 * it names exist.
 */
#include "scenes/gui/GuiScene.h"
#include "scenes/gui/hangar/HangarScreens.h"
#include "scenes/models/FighterModel.h"
#include "ui/common/GUIMovRotScal.h"
#include "ui/common/GUISlot.h"
#include "ui/hangar/WidgetHome.h"
#include "ui/profile/WidgetSetting.h"
#include "ui/rewards/GUIDailyRewardSmall.h"

using namespace Theme;

namespace {

// The side columns start here, 12 below the top bar.
constexpr float BelowTopBar = TopBarHeight + 12;
constexpr float CardWidth = 248, ShortcutWidth = 104, ShortcutHeight = 84;
constexpr float TileWidth = 132, TileHeight = 128, TileGap = 10;

// Returns the plate so that the caller can exempt it from the mirroring of the section.
Widget& AddCarousel(WidgetHome& home, Widget& bottom) {
    constexpr float Width = 500, Height = 84;
    // Stands 14 above the loadout tiles, whose top edge is at `Margin` + `TileHeight`.
    Widget& plate = AddGroup(bottom, "Carousel", {Spot::Bottom, {0, Margin + TileHeight + 14}, {Width, Height}});
    AddSprite(plate, "Shade", "fade_sides", Placement::Fill(), Faded(Night, 0.8f));
    AddDivider(plate, Placement::Row(0, 2));
    AddDivider(plate, Placement::BottomRow(0, 2), Amber);
    home.lblFighterName = AddLabel(plate, "Fighter Name", "", TextStyle::Title, Placement::Row(2, 48, 88));

    constexpr float Pitch = WidgetHome::SelectorPitch;
    // Wide enough for the middle selector and `SelectorReach` more on either side: a reach of 3
    // would make 7 places. The window clips, so selectors further along the strip are not drawn.
    Widget& window =
        AddGroup(plate, "Selectors", {Spot::Bottom, {0, 0}, {(2 * WidgetHome::SelectorReach + 1) * Pitch, Pitch}});
    window.ClipsChildren = true;
    // The strip has no size and serves as the one handle by which the whole row can be moved
    // inside the window.
    Widget& strip = AddGroup(window, "Strip", Placement::Free({0, 0}, {0, 0}));
    home.planeSelectContainer = strip;
    // The index in `iconPlaneSelectors` is the fighter's number, and selector `i` lies at `i *
    // Pitch`. A strip moved by -2 pitches therefore brings the third selector to where the first
    // was.
    for (int i = 0; i < FighterCount; ++i)
        home.iconPlaneSelectors.push_back(
            AddIcon(strip, "Selector", "icon_jet", Placement::Free(Vec2(i * Pitch, 0), Vec2(28))));
    home.colPlaneSelActive = Amber;
    home.colPlaneSelDeactive = Faded(Muted, 0.7f);

    const Vec2 arrow{Touch, Touch};
    // Both arrows pass through `home`, whether clicked or reached by key or pad.
    BindKeys(AddIconButton(plate, "Btn Previous", "icon_left", {Spot::Left, {Gap, 0}, arrow},
                           [&home] { home.btnPrevFighter_Clicked(); }),
             Key::Left, PadButton::LB, Spot::Top);
    BindKeys(AddIconButton(plate, "Btn Next", "icon_right", {Spot::Right, {-Gap, 0}, arrow},
                           [&home] { home.btnNextFighter_Clicked(); }),
             Key::Right, PadButton::RB, Spot::Top);
    return plate;
}

void AddFighterCard(WidgetHome& home, Widget& left) {
    constexpr float RowHeight = 54, Inset = 18;
    // Room for three rows of 54: they start at 12 and end at 174, which leaves 10 of the 184 below
    // them.
    Sprite& card =
        AddPanel(left, "Fighter Card", {Spot::TopLeft, {Margin, -BelowTopBar}, {CardWidth, 3 * RowHeight + 22}});
    float down = 12;
    // Adds one row and moves `down` on, so the order of the calls is the order on the card. The
    // number label goes out through `value` and the bar through the result, since both are set
    // later.
    const auto addFigure = [&](const char* name, const char* text, const char* icon, Color color,
                               Handle<Label>& value) {
        Widget& row = AddGroup(card, name, Placement::Row(down, RowHeight, Inset));
        down += RowHeight;
        // The caption keeps 76 free on the right, which is just the width of the number.
        AddLabelIcon(AddLabel(row, "Caption", text, TextStyle::Caption, Placement::Fill(0, 22, 76, 2), Align::Left),
                     icon, color);
        value = AddLabel(row, "Value", "", TextStyle::Value, {Spot::TopRight, {0, -2}, {76, 30}}, Align::Right);
        return Handle<ProgressBar>(AddBar(row, "Bar", Placement::BottomRow(8, 12), color));
    };
    home.prgSpeed = addFigure("Speed", "%hangar_speed%", "icon_speed", Cyan, home.lblSpeed);
    home.prgHealth = addFigure("Health", "%hangar_armour%", "icon_shield", Green, home.lblHealth);
    home.prgRadar = addFigure("Radar", "%hangar_radar%", "icon_radar", Amber, home.lblRadar);
}

void AddDailyReward(WidgetHome& home, Widget& left) {
    // The 194 is the height of the fighter card, 184, and a gap of 10; it has to change along with
    // the card's rows.
    auto& chip = AddButton(left, "Btn Daily Reward", "", ButtonStyle::Quiet,
                           {Spot::TopLeft, {Margin, -BelowTopBar - 194}, {CardWidth, ButtonHeight}}, {});
    // The button is made without an action because the component that answers the click lives on
    // the button itself.
    auto& box = chip.GetObject().Add<GUIDailyRewardSmall>();
    chip.Clicked += [&box] { box.btnMain_Clicked(); };
    box.icnBox =
        AddIcon(AddGroup(chip, "Box", {Spot::Left, {10, 0}, Vec2(58)}), "Gift", "hangar_gift", Placement::Fill());
    AddLabel(chip, "Caption", "%hangar_daily_reward%", TextStyle::Small, Placement::Fill(78, 40, 14, 8), Align::Left);
    // Countdown and "ready" text share this line, so only one of them may show at a time.
    const Placement line = Placement::Fill(78, 8, 14, 32);
    home.lblDailyReward = AddLabel(chip, "Countdown", "", TextStyle::Value, line, Align::Left);
    Label& due = AddLabel(chip, "Due", "%hangar_ready%", TextStyle::Value, line, Align::Left, Amber);
    // `home` and `box` hold the same countdown label, and the same "ready" label as an object and
    // as a text.
    box.lblRewardTime = home.lblDailyReward;
    box.lblRewardIsReady = due;
    // Scale and tilt both loop every 1.8: the box swells and shakes during the first 0.6 and then
    // rests for 1.2. Change their lengths together, or the two movements drift apart.
    box.ClosedBoxScaleCurve = Curve::Smooth({{0, 1}, {0.2f, 1.12f}, {0.6f, 1}, {1.8f, 1}}).Looping();
    box.ClosedBoxRotCurve = Curve::Smooth({{0, 0}, {0.15f, 9}, {0.3f, -9}, {0.45f, 5}, {0.6f, 0}, {1.8f, 0}}).Looping();
    box.WarningCurve = Curve::Smooth({{0, 0}, {0.7f, 1}, {1.4f, 0}}).Looping();
    box.colDefault = Amber;
    home.objRewardDue = due.GetObject();
}

void AddShortcuts(WidgetHome& home, Widget& right) {
    float down = BelowTopBar;
    // Each tile goes 94 below the one before, its height of 84 and a gap of 10, so the order of
    // the calls is the order on the screen.
    const auto add = [&](const char* name, const char* text, const char* icon, Action action) -> Button& {
        auto& tile = AddButton(right, name, "", ButtonStyle::Quiet,
                               {Spot::TopRight, {-Margin, -down}, {ShortcutWidth, ShortcutHeight}}, std::move(action));
        down += ShortcutHeight + TileGap;
        AddIcon(tile, "Picture", icon, {Spot::Top, {0, -6}, Vec2(50)});
        AddLabel(tile, "Name", text, TextStyle::Small, Placement::BottomRow(6, 22, 8), Align::Center, Text).Tracking =
            0;
        return tile;
    };
    // The pad reaches them as it reaches the same choices in the pause menu.
    BindKeys(add("Btn Ranking", "%hangar_ranking%", "hangar_podium", [&home] { home.btnLeaderBoard_Clicked(); }),
             Key::None, PadButton::X);
    add("Btn Games", "%hangar_games%", "hangar_games", [&home] { home.btnTarvikGames_Clicked(); });
    // Profile and settings share a section; the second argument picks the settings page in it.
    Button& settings = add("Btn Settings", "%hangar_settings%", "hangar_cog",
                           [] { GUIManager::GoToSection(SECTION::Profile, WidgetSetting::SettingsPage); });
    BindKeys(settings, Key::None, PadButton::Y);
    add("Btn Exit", "%hangar_exit%", "hangar_power", [] { GUIManager::ShowPopupMessage(POPUP::Exit); });

    // A child of the settings tile, so it moves with it. It starts switched off, and `home` holds
    // the object to show it.
    Sprite& sign = AddSprite(settings, "Support Sign", "disc", {Spot::TopLeft, {-10, 6}, Vec2(36)}, Red);
    AddIcon(sign, "Letter", "icon_mail", Placement::Fill(7));
    sign.SetActive(false);
    home.NewSupportMessage = sign.GetObject();
}

void AddLoadout(WidgetHome& home, Widget& bottom) {
    float x = Margin;
    // Places a tile and moves `x` on by 142. The slots begin at `Margin`, + 142 and + 284, and the
    // extra gap below sets flares and support apart from them. The member pointer is copied into
    // the click, so it outlasts this call.
    const auto add = [&](const char* name, const char* text, void (WidgetHome::*click)()) -> GUISlot& {
        auto& tile =
            AddButton(bottom, name, "", ButtonStyle::Quiet, {Spot::BottomLeft, {x, Margin}, {TileWidth, TileHeight}},
                      [&home, click] { (home.*click)(); });
        x += TileWidth + TileGap;
        AddSprite(tile, "Glow", "glow", Placement::Fill(6, 18, 6, 14), Faded(Cyan, 0.22f));
        AddLabel(tile, "Name", text, TextStyle::Small, Placement::Row(6, 22, 12));
        // The slot ends 20 above the tile's lower edge and is added last, over the glow and the
        // name.
        return AddSlot(AddGroup(tile, "Slot", Placement::Fill(0, 0, 0, 20)));
    };
    home.Slot1 = add("Btn Slot 1", "%hangar_slot_1%", &WidgetHome::btnMissileSlot1_Clicked);
    home.Slot2 = add("Btn Slot 2", "%hangar_slot_2%", &WidgetHome::btnMissileSlot2_Clicked);
    home.Slot3 = add("Btn Slot 3", "%hangar_slot_3%", &WidgetHome::btnMissileSlot3_Clicked);
    x += Gap;
    GUISlot& flares = add("Btn Flares", "%hangar_flares%", &WidgetHome::btnAntiMissile_Clicked);
    // These two tiles have a fixed picture, unlike the three missile slots, so only their amount
    // labels are kept in `home`.
    flares.icnMain->SpriteName = "Missile 16";
    home.lblAntiMissile = flares.lblAmount;
    GUISlot& support = add("Btn Support", "%hangar_support%", &WidgetHome::btnSupport_Clicked);
    support.icnMain->SpriteName = "Missile 17";
    home.lblSupport = support.lblAmount;
}

/// Each face brings its own look: amber to fly, slate to buy, and grey while the fighter is locked.
void AddMainButton(WidgetHome& home, Widget& bottom) {
    // One button carries three faces at once: fly, offer and lock. `home` holds the fly label, the
    // price and the lock; the callback below switches the offer, the shine and the style.
    auto& button = AddButton(bottom, "Btn Fly", "", ButtonStyle::Primary,
                             {Spot::BottomRight, {-Margin, Margin}, {320, TileHeight - Gap}},
                             [&home] { home.btnStartMissionOrBuyFighter_Clicked(); });
    Label& fly = AddLabel(button, "Fly", "%hangar_fly%", TextStyle::Title, Placement::Fill(Margin, 8, Margin, 6),
                          Align::Center, Ink);
    fly.FontSize = 46;
    AddLabelIcon(fly, "icon_jet", Ink);
    home.lblStartMission = fly;

    Widget& offer = AddGroup(button, "Offer");
    AddLabel(offer, "Buy", "%hangar_buy%", TextStyle::Caption, Placement::Row(14, 28, Margin), Align::Center, Text)
        .FontName = "bold";
    home.lblFighterPrice = AddPriceTag(offer, "Price", Placement::Fill(Margin, 14, Margin, 38), TextStyle::Title);

    home.iconLock = AddIcon(button, "Lock", "icon_lock", {Spot::Top, {0, -18}, Vec2(44)}, Muted);
    // A child of the lock icon, so the word appears and goes together with it.
    AddLabel(*home.iconLock, "Locked", "%hangar_locked%", TextStyle::Value, {Spot::Bottom, {0, -34}, {260, 32}},
             Align::Center, Muted);
    // Has to come before the callback, which looks the "Shine" child up once, when it is made.
    AddShine(button);
    BindKeys(button, Key::Enter, PadButton::A);
    using enum WidgetHome::Standing;
    // Called with the fighter's standing: Owned gives the primary style with shine, ForSale the
    // secondary style with shine and offer, and any other the quiet style, where only Locked loses
    // the shine.
    home.FaceShown += [&button, &offer, shine = button.GetObject().Find("Shine")](WidgetHome::Standing standing) {
        shine->SetActive(standing != Locked);
        offer.SetActive(standing == ForSale);
        Restyle(button, standing == Owned     ? ButtonStyle::Primary
                        : standing == ForSale ? ButtonStyle::Secondary
                                              : ButtonStyle::Quiet);
    };
}

void AddWheelButton(WidgetHome& home, Widget& center) {
    constexpr float Size = 84;
    // The left and right anchors are both 0.5, as are the lower and upper ones, so the offsets of
    // 42 either way make a square of 84 about the centre.
    auto& button = AddPlaced<Button>(center, "Btn Wheel",
                                     {{0.5f, -Size / 2}, {0.5f, -Size / 2}, {0.5f, Size / 2}, {0.5f, Size / 2}});
    button.Clicked += [&home] { home.btnSpecialPrize_Clicked(); };
    home.iconSpecialPrize = button;
    // Given as shares from 0 to 1 and not in units, so the room grows with the area that it is
    // applied to.
    home.PrizeRoom = {{0.27f, 0.48f}, {0.73f, 0.8f}};

    // The button has two faces, "Wheel Ready" and "Wheel Resting", laid over each other; `home`
    // gets both objects to switch between them.
    Widget& ready = AddGroup(button, "Wheel Ready");
    AddRays(ready, Placement::Fill(-40));
    auto& turn =
        AddIcon(ready, "Disc", "hangar_wheel", Placement::Free({0, 0}, Vec2(Size))).GetObject().Add<GUIMovRotScal>();
    // One full turn in 2.2, then a rest until 3.5. As -360 and 0 are the same angle, the loop
    // starts over without a jump.
    turn.curvRot = Curve::Smooth({{0, 0}, {2.2f, -360}, {3.5f, -360}}).Looping();
    Sprite& tag = AddSprite(ready, "Tag", "button_primary", {Spot::Bottom, {0, -26}, {Size + 20, 34}});
    tag.Border = Vec4(14);
    AddLabel(tag, "Spin", "%hangar_spin%", TextStyle::Small, Placement::Fill(8, 4, 8, 2), Align::Center, Ink);
    home.objSPReady = ready.GetObject();

    Sprite& resting = AddIcon(button, "Wheel Resting", "hangar_wheel", Placement::Fill(8), Rgb(0x9AA8B8));
    AddIcon(AddSprite(resting, "Badge", "disc", {Spot::BottomRight, {6, -6}, Vec2(32)}, Night), "Clock", "icon_clock",
            Placement::Fill(4), Muted);
    home.objSPNotReady = resting.GetObject();
}

}  // namespace

void AddHome(GuiScene& gui) {
    auto& home = gui.AddSection<WidgetHome>("Home", SECTION::Home);
    // The manager gets its own reference to this section, besides the entry in its table.
    gui.Manager.WidgetHome = home;

    // The centre is made first and so lies behind the side containers.
    Widget& center = AddCenterContainer(home);
    AddWheelButton(home, center);
    // The height must hold the carousel, whose top edge is at `Margin` + 128 + 14 + 84, that is
    // `Margin` + 226.
    Widget& bottom = AddBottomContainer(home, 260);
    AddSprite(bottom, "Shade", "fade_up", Placement::Fill(), Faded(Night, 0.75f));
    AddLoadout(home, bottom);
    AddMainButton(home, bottom);
    Widget& carousel = AddCarousel(home, bottom);
    Widget& left = AddLeftContainer(home, Margin + CardWidth);
    AddFighterCard(home, left);
    AddDailyReward(home, left);
    AddShortcuts(home, AddRightContainer(home, Margin + ShortcutWidth + Gap));

    gui.Mirror(home);
    // Upright again: the wheel follows the room, and the carousel the arrow keys.
    gui.Mirror(center);
    gui.Mirror(carousel);
}
