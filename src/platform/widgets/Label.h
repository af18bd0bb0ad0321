#pragma once

#include "platform/widgets/TextLayout.h"
#include "platform/widgets/Widget.h"

/// Draws a text. Arabic script may be given in typing order or already shaped. Inside a mirrored layout the text
/// stays readable and its alignment changes sides, unless the side was chosen for the reading direction.
class Label : public Widget {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    std::string Text;
    std::string FontName = "regular";  ///< or "bold"
    float FontSize = 24;
    /// A text too large for the rectangle shrinks, down to this fraction of `FontSize`.
    float ShrinkLimit = 0.55f;
    bool Wraps = false;
    Align Alignment = Align::Center;
    /// The alignment names a side of the screen, mirrored layout or not: it was chosen for the language's reading
    /// direction, which a mirrored layout must not turn round a second time.
    bool AlignedForReading = false;
    VerticalAlign VerticalAlignment = VerticalAlign::Middle;
    float LineSpacing = 1.3f;
    float Tracking = 0;  ///< extra room between letters, as a fraction of the size
    float OutlineWidth = 0;
    Color OutlineColor{0, 0, 0, 0.8f};

    /// Where the characters of `Text` go.
    const TextLayout& Arranged();
    /// Where those of another text would go.
    TextLayout Arrange(std::string text) { return TextLayout::Make(RequestFor(std::move(text), Size())); }

private:
    void Paint(Painter& painter) override;
    void PaintLines(Painter& painter, Align alignment, float outline, Color color) const;
    TextRequest RequestFor(std::string text, Vec2 room) const;
    void Refresh();

    TextRequest request_;
    TextLayout layout_;
};
