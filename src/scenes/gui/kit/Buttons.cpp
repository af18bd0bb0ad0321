/*
 * Builds buttons and what belongs to them: captions, symbols, faces, key hints and the focus
 * outline. Icon and back buttons both end in AddButton, which adds a child named "Caption" or
 * "Symbol" and then lets Restyle set the face and the ink. Restyle and CaptionOf look those
 * children up by name later, so a renamed child is no longer found. BindKeys joins a shortcut to
 * the cap from AddKeyHint, and the back button gets its pad button through it.
 */
#include "platform/widgets/FocusGroup.h"
#include "platform/widgets/Shortcut.h"
#include "scenes/gui/kit/Kit.h"
#include "ui/GUIManager.h"
#include "ui/common/KeyHint.h"

namespace {

constexpr float ButtonRim = 20, CaptionMargin = 16, IconShare = 0.56f;
constexpr float CapHeight = 26, CapRim = 8, CapInset = 34;

}  // namespace

Button& AddButton(Parent parent, std::string name, std::string text, ButtonStyle style, const Placement& place,
                  Action onClick, std::string icon) {
    Button& button = AddPlaced<Button>(parent, std::move(name), place);
    button.Border = Vec4(ButtonRim);
    // An empty action is not attached, so a button can be made first and given its handlers later.
    if (onClick) button.Clicked += std::move(onClick);
    if (!text.empty()) {
        const TextStyle size = style == ButtonStyle::Primary ? TextStyle::Heading : TextStyle::Value;
        // The margins, 6 below and 4 above, lift the caption's middle by 1 unit. The symbol below
        // gets the same lift from the 1 added to its bottom and top anchors.
        Label& caption =
            AddLabel(button, "Caption", std::move(text), size, Placement::Fill(CaptionMargin, 6, CaptionMargin, 4));
        if (!icon.empty()) AddLabelIcon(caption, std::move(icon));
    } else if (!icon.empty()) {
        // The symbol takes the middle 56 percent of each side: Low is 0.22 and High 0.78, so on a
        // 100 by 100 button it is 56 wide and starts 22 from the left.
        constexpr float Low = (1 - IconShare) / 2, High = 1 - Low;
        AddIcon(button, "Symbol", std::move(icon), {{Low}, {Low, 1}, {High}, {High, 1}});
    }
    // This has to follow the children, because Restyle tints the parts it finds and replaces the
    // tint they were made with.
    Restyle(button, style);
    return button;
}

Button& AddIconButton(Parent parent, std::string name, std::string icon, const Placement& place, Action onClick,
                      ButtonStyle style) {
    return AddButton(parent, std::move(name), "", style, place, std::move(onClick), std::move(icon));
}

void Restyle(Button& button, ButtonStyle style) {
    // The style's number is the index, so the names must keep the order of ButtonStyle, and a new
    // style needs a face here.
    constexpr const char* Faces[] = {"button_primary", "button_secondary", "button_accent", "button_danger",
                                     "button_quiet"};
    button.SpriteName = Faces[static_cast<int>(style)];
    button.HoverSprite = button.PressedSprite = button.SpriteName + "_hover";
    button.DisabledSprite = style == ButtonStyle::Quiet ? "" : "button_disabled";
    // Its dark text needs a light ground.
    if (style == ButtonStyle::Primary) button.DisabledSprite = "button_primary_disabled";

    const Color ink = style == ButtonStyle::Primary ? Theme::Ink : Theme::Text;
    for (const char* part : {"Caption", "Caption/Icon", "Symbol"}) {
        const Object* found = button.GetObject().Find(part);
        // AddButton makes a caption or a symbol, never both, and a bare tile has neither, so a
        // missing part is normal.
        if (!found) continue;
        const Sprite* icon = found->Get<Sprite>();
        // These pictures carry colours that the ink would spoil. A part without a Sprite gives
        // null here and is inked like the rest.
        const bool hasOwnColours = icon && (icon->SpriteName == "icon_gold" || icon->SpriteName == "icon_trophy" ||
                                            icon->SpriteName == "icon_energy" || icon->SpriteName == "icon_xp");
        if (!hasOwnColours) found->Get<Widget>()->Tint = ink;
    }
}

Label& CaptionOf(const Button& button) { return *Handle<Object>(button.GetObject().Find("Caption"))->Get<Label>(); }

Button& AddBackButton(Parent parent, const Placement& place) {
    Button& back = AddIconButton(parent, "Btn Back", "icon_back", place, GUIManager::GoBacK);
    // In a mirrored layout the arrow turns round with everything else.
    back.GetObject().Find("Symbol")->Get<Sprite>()->NeverMirrored = false;
    BindKeys(back, Key::None, PadButton::B);
    return back;
}

Label& AddSectionHeader(Parent parent, std::string title, float down) {
    constexpr float BackWidth = 88, TitleWidth = 520;
    AddBackButton(parent, {Spot::TopLeft, {Theme::Margin, -down}, {BackWidth, Theme::Touch}});
    const Placement beside{Spot::TopLeft, {Theme::Margin + BackWidth + Theme::Gap, -down}, {TitleWidth, Theme::Touch}};
    return Outlined(AddLabel(parent, "Title", std::move(title), TextStyle::Title, beside, Align::Left));
}

void BindKeys(Widget& widget, Key key, PadButton button, Vec2 corner) {
    widget.GetObject().Add<Shortcut>(key, button);
    // The offset draws the cap inwards from its corner: at a right corner it is (0.5 - 1) * 68 =
    // -34, at a left one +34. The zero leaves the cap's centre level with the edge.
    AddKeyHint(widget, key, button, corner, (Spot::Center - corner) * Vec2(2 * CapInset, 0));
}

Widget& AddKeyHint(Parent parent, Key key, PadButton button, Vec2 spot, Vec2 offset) {
    // With no size the holder is a mere point, so the cap, placed about its middle, is centred on
    // the spot whichever corner that is.
    Widget& holder = AddGroup(parent, "Key Hint", {spot, offset, {0, 0}});
    Sprite& cap = AddSprite(holder, "Cap", "key_cap", Placement::Free({0, 0}, Vec2(CapHeight)));
    cap.Border = Vec4(CapRim);
    cap.Alpha = 0;
    Label& name = AddLabel(cap, "Key", "", TextStyle::Small, Placement::Free({0, 0}, {120, CapHeight}), Align::Center,
                           Theme::Text);
    name.Tracking = 0;
    cap.GetObject().Add<KeyHint>(key, button).lblName = name;
    return holder;
}

FocusGroup& AddFocusRing(Widget& area) {
    Sprite& frame = AddPanel(area, "Focus", Placement::Free({0, 0}, {0, 0}), PanelStyle::Outline);
    // White reads on every face of button, the amber and the cyan ones too.
    frame.Tint = White;
    AddPulse(frame, 1.0f, 0.55f);
    // The frame has no size or place of its own yet, so it starts switched off and is handed to
    // the group.
    frame.SetActive(false);
    auto& group = area.GetObject().Add<FocusGroup>();
    group.Frame = frame;
    return group;
}
