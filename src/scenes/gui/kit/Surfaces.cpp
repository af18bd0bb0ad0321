/*
 * Makes the containers, panels and pictures that screens are built from. The containers are groups
 * that differ in name and anchors. Sprites build on one another: AddSprite sets picture and tint,
 * AddIcon adds the scaling and mirroring rules, and AddPicture changes the scaling again. Panels
 * take their face from Restyle, which can also be called later to change it.
 */
#include "platform/widgets/Atlas.h"
#include "scenes/gui/kit/Kit.h"

namespace {

constexpr float PanelRim = 20;

}  // namespace

Widget& AddLeftContainer(Parent screen, float width) {
    return AddGroup(screen, "Left Container", {{0}, {0}, {0, width}, {1}});
}

Widget& AddRightContainer(Parent screen, float width) {
    // The left edge is measured back from the parent's right one, so the container keeps its width
    // when the screen grows.
    return AddGroup(screen, "Right Container", {{1, -width}, {0}, {1}, {1}});
}

Widget& AddTopContainer(Parent screen, float height) {
    return AddGroup(screen, "Top Container", Placement::Row(0, height));
}

Widget& AddBottomContainer(Parent screen, float height) {
    return AddGroup(screen, "Bottom Container", Placement::BottomRow(0, height));
}

Widget& AddCenterContainer(Parent screen, const Placement& place) {
    return AddGroup(screen, "Center Container", place);
}

Widget& AddMainContainer(Parent screen, const Placement& place) { return AddGroup(screen, "Main Container", place); }

Sprite& AddBackdrop(Parent screen, float darkness) {
    Sprite& backdrop =
        AddSprite(screen, "Backdrop", Atlas::Solid, Placement::Fill(), Theme::Faded(Theme::Night, darkness));
    // Without this the sprite would dim the screen but not take the touches meant for it.
    backdrop.Touchable = true;
    return backdrop;
}

Widget& AddGroup(Parent parent, std::string name, const Placement& place) {
    return AddPlaced<Widget>(parent, std::move(name), place);
}

Sprite& AddPanel(Parent parent, std::string name, const Placement& place, PanelStyle style) {
    Sprite& panel = AddPlaced<Sprite>(parent, std::move(name), place);
    Restyle(panel, style);
    return panel;
}

Sprite& AddSolidPanel(Parent parent, std::string name, const Placement& place, PanelStyle style) {
    // Glass lets titles and names behind it show through; the ground stops inside the rim, so the cut corners stay.
    constexpr float InsideRim = 2;
    Sprite& panel = AddPanel(parent, std::move(name), place, style);
    // The ground is the panel's first child, so content added to the returned panel is drawn over
    // it. Restyling the panel later leaves the ground as it is.
    AddPanel(panel, "Ground", Placement::Fill(InsideRim), PanelStyle::Flat).Tint = Theme::Slate;
    return panel;
}

void Restyle(Sprite& panel, PanelStyle style) {
    // Indexed by the style's number, so the order must match PanelStyle. The tint is left alone,
    // which lets callers colour a panel and restyle it independently.
    constexpr const char* Faces[] = {"panel_glass",    "panel_card",  "panel_well",
                                     "panel_selected", "panel_white", "panel_outline"};
    panel.SpriteName = Faces[static_cast<int>(style)];
    panel.Border = Vec4(PanelRim);
}

Sprite& AddSprite(Parent parent, std::string name, std::string sprite, const Placement& place, Color tint) {
    Sprite& made = AddPlaced<Sprite>(parent, std::move(name), place);
    made.SpriteName = std::move(sprite);
    made.Tint = tint;
    return made;
}

Sprite& AddIcon(Parent parent, std::string name, std::string sprite, const Placement& place, Color tint) {
    Sprite& icon = AddSprite(parent, std::move(name), std::move(sprite), place, tint);
    icon.Scale = Sprite::Scaling::Fit;
    icon.NeverMirrored = true;
    return icon;
}

Sprite& AddPicture(Parent parent, std::string name, std::string picture, const Placement& place) {
    Sprite& made = AddIcon(parent, std::move(name), std::move(picture), place);
    // Going through AddIcon keeps the picture from being mirrored; only its Fit scaling has to be
    // replaced.
    made.Scale = Sprite::Scaling::Cover;
    return made;
}

Sprite& AddDivider(Parent parent, const Placement& place, Color color) {
    return AddSprite(parent, "Divider", "fade_sides", place, color);
}
