/*
 * Creates labels and gives them their type. AddLabel is the base: it places the label, sets the
 * text and applies a row of the type scale, and the other makers then change single properties.
 * The order matters, because the outline and the icon are both measured from the font size, which
 * the style must have set by then.
 */
#include "scenes/gui/kit/Kit.h"
#include "ui/common/LabelIcon.h"

namespace {

struct TypeFace {
    float Size;
    bool Bold, Muted;
    float Tracking;
};

// Rows are picked by the style's number, so they must follow the order of TextStyle. The columns
// are size, bold, muted and tracking.
constexpr TypeFace TypeScale[] = {
    {64, true, false, 0.06f}, {36, true, false, 0.03f}, {28, true, false, 0.02f}, {24, true, false, 0},
    {24, false, false, 0},    {20, false, true, 0},     {16, true, true, 0.05f},
};

constexpr float IconToText = 1.2f, GapToText = 0.35f;

void ApplyStyle(Label& label, TextStyle style, Align align) {
    const TypeFace& face = TypeScale[static_cast<int>(style)];
    label.FontName = face.Bold ? "bold" : "regular";
    label.FontSize = face.Size;
    label.Tracking = face.Tracking;
    label.Tint = face.Muted ? Theme::Muted : Theme::Text;
    label.Alignment = align;
}

}  // namespace

Label& AddLabel(Parent parent, std::string name, std::string text, TextStyle style, const Placement& place,
                Align align) {
    Label& label = AddPlaced<Label>(parent, std::move(name), place);
    label.Text = std::move(text);
    ApplyStyle(label, style, align);
    return label;
}

Label& AddLabel(Parent parent, std::string name, std::string text, TextStyle style, const Placement& place, Align align,
                Color color) {
    Label& label = AddLabel(parent, std::move(name), std::move(text), style, place, align);
    // Comes after the style, which sets a tint of its own.
    label.Tint = color;
    return label;
}

Label& AddParagraph(Parent parent, std::string name, std::string text, const Placement& place, Align align) {
    Label& label = AddLabel(parent, std::move(name), std::move(text), TextStyle::Body, place, align);
    label.Wraps = true;
    label.LineSpacing = 1.4f;
    return label;
}

Label& Outlined(Label& label) {
    // The edge grows with the text within limits: size 28 gets 2, size 20 is raised from 1.43 to
    // 1.5, and size 64 is held at 3.
    label.OutlineWidth = Clamp(label.FontSize / 14, 1.5f, 3.0f);
    label.OutlineColor = Theme::Faded(Theme::Night, 0.75f);
    return label;
}

Sprite& AddLabelIcon(Label& label, std::string sprite, Color tint) {
    const float size = label.FontSize * IconToText, gap = label.FontSize * GapToText;
    // Both branches make room at the left and keep the right edge still. At font size 24 the icon
    // is 28.8 and the gap 8.4, so an anchored label moves its left edge by 37.2; a free one loses
    // 37.2 of width and shifts its centre by 18.6. A second call would take that room again.
    if (label.Anchored)
        label.Left.Absolute += size + gap;
    else
        label.Place(Vec2(label.GetTransform().LocalPosition()) + Vec2((size + gap) / 2, 0),
                    label.Size() - Vec2(size + gap, 0));
    Sprite& icon = AddIcon(label, "Icon", std::move(sprite), Placement::Free({0, 0}, Vec2(size)), tint);
    icon.GetObject().Add<LabelIcon>(gap);
    return icon;
}

PriceLabel& AddPriceTag(Parent parent, std::string name, const Placement& place, TextStyle style, Align align) {
    PriceLabel& price = AddPlaced<PriceLabel>(parent, std::move(name), place);
    ApplyStyle(price, style, align);
    // Replaces the style's tint, so a price starts out in the colour for an affordable amount.
    price.Tint = price.EnoughColor = Theme::Amber;
    price.NotEnoughColor = Theme::Red;
    AddLabelIcon(price, "icon_gold");
    return price;
}
