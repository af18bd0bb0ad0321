/*
 * Sets up the canvas, palette and screen manager on one root, then the full-screen layers that
 * later screens are hung in. The `GuiScene` constructor has to finish before a screen is added,
 * because the section and popup templates use both the layers and the manager's tables. A framed
 * popup takes its empty screen object first and its window second.
 */
#include "scenes/gui/GuiScene.h"

#include "platform/widgets/Canvas.h"
#include "ui/common/GameColors.h"

namespace {

constexpr float FrameRim = 48, FrameTopRim = 80;
constexpr float ShadowRim = 60, ShadowReach = 44;

GUIManager& AddManager(Object& root) {
    root.Add<Canvas>();
    auto& palette = root.Add<GameColors>();
    palette.PlayerFlag = Theme::Cyan;
    palette.OpponentFlag = palette.NotEnoughGold = Theme::Red;
    palette.EnoughGold = Theme::Amber;
    return root.Add<GUIManager>();
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here: the
// manager first, so that the canvas exists before a layer does, then the layers from back to
// front.
GuiScene::GuiScene(Object& root)
    : Manager(AddManager(root)),
      Underlay(AddGroup(root, "Underlay")),
      Sections(AddGroup(root, "Sections")),
      TopBar(AddGroup(root, "Top Layer")),
      Popups(AddGroup(root, "Popups")),
      Covers(AddGroup(root, "Covers")),
      Overlays(AddGroup(root, "Overlays")) {}

Object& GuiScene::AddScreenObject(Widget& layer, const std::string& name) {
    Widget& panel = AddGroup(layer, name);
    panel.Alpha = 0;
    return panel.GetObject();
}

PopupFrame GuiScene::AddPopupFrame(Parent screen, std::string title, Vec2 size) {
    using namespace Theme;
    // Added before the window, so that it lies behind it.
    AddBackdrop(screen);
    Widget& center = AddCenterContainer(screen, {Spot::Center, {0, 0}, size});
    // The negative fill lets the shadow stand out 44 beyond the window on every side.
    AddSprite(center, "Shadow", "shadow", Placement::Fill(-ShadowReach), {0, 0, 0, 0.6f}).Border = Vec4(ShadowRim);
    AddSprite(center, "Frame", "popup_frame", Placement::Fill()).Border = {FrameRim, FrameRim, FrameRim, FrameTopRim};
    AddDivider(center, {Spot::Top, {0, 1 - PopupTitleHeight}, {size.x / 2, 2}}, Amber);

    Label& caption = AddLabel(center, "Title", std::move(title), TextStyle::Title,
                              Placement::Row(8, PopupTitleHeight - 14, PopupTitleHeight + 8));
    Widget& body = AddGroup(center, "Body", Placement::Fill(Margin, Margin, Margin, PopupTitleHeight + Margin));
    Button& close = AddIconButton(
        center, "Btn Close", "icon_close", {Spot::TopRight, {-6, -6}, Vec2(Touch)},
        [&popup = screen.Target] { GUIManager::Dismiss(popup); }, ButtonStyle::Quiet);
    BindKeys(close, Key::None, PadButton::B);
    return {center, body, caption, close};
}
