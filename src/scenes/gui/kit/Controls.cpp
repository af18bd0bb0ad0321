/*
 * Assembles bars, sliders, text fields, scrolling lists and weapon slots. Each maker adds the main
 * widget first, then its parts as children, and stores those parts in the widget's fields, which
 * is how the control gets hold of what it has to move or fill. Bars and sliders share AddBarFill
 * for their look. A list is a plain group in which the view, the scroll bar and the arrows are
 * siblings, so the bar and arrows do not scroll with the items.
 */
#include "platform/widgets/Atlas.h"
#include "scenes/gui/kit/Kit.h"
#include "ui/common/GUIScrollViewAdditional.h"
#include "ui/common/GUISlot.h"

namespace {

const Vec4 BarRim{6, 2, 6, 2};
const Vec2 ThumbSize{33, 44};
constexpr float SliderTrackHeight = 14;
constexpr float ScrollBarWidth = 6, ScrollBarRoom = 16;

// Turns an existing sprite into the track and returns the fill, which the caller must store as
// Foreground. For a progress bar the track is the bar itself, for a slider a separate child.
Sprite& AddBarFill(Sprite& track, Color color) {
    track.SpriteName = "bar_track";
    Sprite& fill = AddSprite(track, "Fill", "bar_fill", Placement::Fill(1), color);
    track.Border = fill.Border = BarRim;
    return fill;
}

Sprite& AddMoreArrow(Parent list, const char* icon, Vec2 side) {
    Sprite& arrow = AddSprite(list, "More", "disc", {side, {0, 0}, Vec2(44)}, Theme::Faded(Theme::Night, 0.85f));
    AddSprite(arrow, "Arrow", icon, Placement::Fill(10), Theme::Amber);
    return arrow;
}

}  // namespace

ProgressBar& AddBar(Parent parent, std::string name, const Placement& place, Color color) {
    ProgressBar& bar = AddPlaced<ProgressBar>(parent, std::move(name), place);
    bar.Foreground = AddBarFill(bar, color);
    return bar;
}

Slider& AddSlider(Parent parent, std::string name, const Placement& place, Action onChange) {
    Slider& slider = AddPlaced<Slider>(parent, std::move(name), place);
    // Half the thumb's width, 16.5, is kept free at both ends, and the track is shortened by the
    // same amount. A thumb centred on either end of the track thus still lies within the slider.
    const float end = slider.EndMargin = ThumbSize.x / 2, half = SliderTrackHeight / 2;
    Sprite& track = AddPlaced<Sprite>(slider, "Track", {{0, end}, {0.5f, -half}, {1, -end}, {0.5f, half}});
    slider.Foreground = AddBarFill(track, Theme::Amber);
    slider.Thumb = AddSprite(slider, "Thumb", "slider_thumb", Placement::Free({0, 0}, ThumbSize));
    if (onChange) slider.Changed += std::move(onChange);
    return slider;
}

TextInput& AddField(Parent parent, std::string name, std::string hint, const Placement& place, size_t maxLength) {
    TextInput& field = AddPlaced<TextInput>(parent, std::move(name), place);
    Restyle(field, PanelStyle::Well);
    field.MaxLength = maxLength;
    AddDivider(field, Placement::BottomRow(0, 2, 8), Theme::Cyan);
    // Hint and typed text share one box, so both stand in the same place.
    const Placement inside = Placement::Fill(Theme::Gap, 4, Theme::Gap, 4);
    field.Hint = AddLabel(field, "Hint", std::move(hint), TextStyle::Caption, inside);
    field.Display = AddLabel(field, "Text", "", TextStyle::Heading, inside);
    return field;
}

ListParts AddList(Parent parent, std::string name, const Placement& place, ListDirection direction) {
    const bool horizontal = direction == ListDirection::Horizontal;
    Widget& list = AddGroup(parent, std::move(name), place);
    // The view gives up 16 units on the side of the bar, which is 6 thick, so 10 remain between
    // the items and the bar.
    ScrollView& view = AddPlaced<ScrollView>(
        list, "View", horizontal ? Placement::Fill(0, ScrollBarRoom, 0, 0) : Placement::Fill(0, 0, ScrollBarRoom, 0));
    view.Horizontal = horizontal;

    ScrollBar& bar = AddPlaced<ScrollBar>(
        list, "Scroll Bar",
        horizontal ? Placement::BottomRow(0, ScrollBarWidth) : Placement({1, -ScrollBarWidth}, {0}, {1}, {1}));
    bar.SpriteName = Atlas::Solid;
    bar.Tint = Theme::Faded(Theme::Line, 0.5f);
    bar.View = view;
    bar.Thumb = AddSprite(bar, "Thumb", Atlas::Solid, Placement::Fill(), Theme::Faded(Theme::Cyan, 0.85f));

    if (horizontal) {
        auto& arrows = view.GetObject().Add<GUIScrollViewAdditional>();
        // The arrows come after the view, so they are drawn over its items. Their side serves as
        // anchor and pivot alike, which sets a disc flush against the list's edge instead of half
        // outside it.
        arrows.LeftIndicator = AddMoreArrow(list, "icon_left", Spot::Left);
        arrows.RightIndicator = AddMoreArrow(list, "icon_right", Spot::Right);
    }
    return {view, bar, view.Content()};
}

GUISlot& AddSlot(Widget& holder) {
    GUISlot& slot = holder.GetObject().Add<GUISlot>();
    // The bottom margin of 34 leaves exactly the room of the amount's row, which starts 6 up and
    // is 28 high. Change them together.
    slot.icnMain = AddIcon(holder, "Weapon", "", Placement::Fill(10, 34, 10, 8));
    slot.lblAmount = AddLabel(holder, "Amount", "", TextStyle::Value, Placement::BottomRow(6, 28, 8));
    slot.colAmmo = Theme::Text;
    slot.colLowAmmo = Theme::Amber;
    slot.colNoAmmo = Theme::Red;
    return slot;
}
