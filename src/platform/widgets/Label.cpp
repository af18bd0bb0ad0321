/*
 * Lays a text out and draws it as one quad per character. The layout is kept beside the request it
 * was made from and is made again only when the request differs, so Paint and Arranged can both
 * ask for it freely. Paint draws the lines in the outline's colour first, if there is an outline,
 * and then in the tint on top.
 */
#include "platform/widgets/Label.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/Painter.h"

namespace {

/// From the top of a line to its baseline, as a fraction of the size; it centres capitals in the line.
constexpr float Ascent = 0.83f;

bool IsArabicMark(char32_t c) { return c >= 0x064B && c <= 0x065F; }

}  // namespace

TextRequest Label::RequestFor(std::string text, Vec2 room) const {
    return {std::move(text), FontName, FontSize, FontSize * ShrinkLimit, LineSpacing, Tracking, room, Wraps};
}

void Label::Refresh() {
    TextRequest request = RequestFor(Text, Box().Size());
    if (request == request_) return;
    layout_ = TextLayout::Make(request);
    request_ = std::move(request);
}

// Refresh reads the size of the box, so Layout has to come before it.
const TextLayout& Label::Arranged() {
    Layout();
    Refresh();
    return layout_;
}

void Label::Paint(Painter& painter) {
    if (Text.empty() || Tint.a <= 0) return;
    Refresh();
    Align alignment = Alignment;
    if (painter.IsMirrored()) {
        // A second flip about the box's own centre cancels the first for the letters and leaves
        // the box in place. Left and right then mean sides of the screen again, so an alignment
        // meant for the layout has to be swapped by hand.
        painter.Mirror(Box().Center().x);
        if (alignment != Align::Center && !AlignedForReading)
            alignment = alignment == Align::Left ? Align::Right : Align::Left;
    }
    if (OutlineWidth > 0) PaintLines(painter, alignment, OutlineWidth, OutlineColor * Color(1, 1, 1, Tint.a));
    PaintLines(painter, alignment, 0, Tint);
}

void Label::PaintLines(Painter& painter, Align alignment, float outline, Color color) const {
    Font& font = Font::Named(FontName);
    const Rect box = Box();
    const float size = layout_.FontSize, density = Canvas::PixelsPerUnit();
    const int pixelSize = std::max(1, RoundToInt(size * density));
    // Upright text at its natural scale is put on whole pixels, which keeps it sharp.
    const bool snaps = std::abs(painter.ToScreen[0].x - density) + std::abs(painter.ToScreen[1].y - density) < 1e-3f;

    // The alignment counts 0, 1 or 2 halves of the spare height: a box of 40 around a text of 30
    // moves it down by 0, 5 or 10.
    float baseline =
        box.Max.y - (box.Size().y - layout_.Size.y) * 0.5f * static_cast<float>(VerticalAlignment) - size * Ascent;
    for (const TextLayout::Line& line : layout_.Lines) {
        float x = box.Min.x + (box.Size().x - line.Width) * 0.5f * static_cast<float>(alignment);
        float letterX = x;
        for (char32_t character : line.Characters) {
            // A vowel mark follows its letter, but is drawn from where that letter began.
            if (!IsArabicMark(character)) letterX = x;
            Vec2 pen(letterX, baseline);
            // Only the pen is rounded, not x, so the error does not add up along the line. At a
            // density of 2, a pen at pixel 10.3 moves by -0.15 units.
            if (const Vec2 onScreen = painter.Project(pen); snaps)
                pen += (glm::floor(onScreen + 0.5f) - onScreen) / density;
            const Font::Glyph& glyph = font.Render(character, pixelSize, outline * density);
            painter.Quad(glyph.Region, {pen + glyph.Box.Min / density, pen + glyph.Box.Max / density}, color);
            x += (font.Advance(character) + layout_.Tracking) * size;
        }
        baseline -= size * LineSpacing;
    }
}
