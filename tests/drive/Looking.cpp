// The words with which a script looks at the interface.

#include <algorithm>

#include "data/GameDic.h"
#include "drive/Driver.h"
#include "drive/Fingers.h"
#include "drive/Verbs.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/render/Overlay.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/Label.h"

namespace {

// Tells whether a translation key between percent signs is left in the text. "Press %PLAY% now"
// splits into "Press ", "PLAY" and " now", and the inner piece is a key; in "50% of 60% left" the
// inner piece " of 60" has spaces, so it passes as ordinary text.
bool ShowsKey(const std::string& text) {
    const Words pieces = Split(text, '%');
    const auto isKey = [](const std::string& piece) {
        // The character is taken as unsigned because isalnum is undefined for negative values,
        // which the bytes of UTF-8 text can be.
        return piece.size() > 1 &&
               std::ranges::all_of(piece, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    };
    // The size is tested first: with a single piece, begin + 1 would already lie beyond end - 1.
    // The outer pieces are left out because they do not stand between two signs.
    return pieces.size() > 2 && std::any_of(pieces.begin() + 1, pieces.end() - 1, isKey);
}

// Returns the first flaw found, or an empty string for a good text, so a label with several flaws
// shows them one at a time.
std::string FlawOf(Label& label) {
    // The brace is left open in the search so that placeholders with a format, such as {0:F2}, are
    // found too.
    if (ShowsKey(label.Text) || label.Text.find("{0") != std::string::npos) return "is not translated or not filled in";
    const TextLayout& layout = label.Arranged();
    if (!layout.Fits) return "does not fit";
    Font& font = Font::Named(label.FontName);
    // Goes through the characters as they were laid out, not the raw text, since those are the
    // ones the font has to draw.
    for (const TextLayout::Line& line : layout.Lines)
        if (!std::ranges::all_of(line.Characters, [&](char32_t c) { return font.Has(c); })) return "lacks a glyph";
    return {};
}

// Gathers the flaws of all labels before it throws, so that one failed picture reports them
// together. Empty and fully transparent labels are passed over, as nobody can read them.
void Proofread() {
    std::string flaws;
    for (Label* label : World::FindAll<Label>()) {
        if (label->Text.empty() || label->ShownAlpha() <= 0) continue;
        if (const std::string flaw = FlawOf(*label); !flaw.empty())
            flaws += Format("\n  {0} \"{1}\" {2}", label->GetObject().Name, label->Text, flaw);
    }
    if (!flaws.empty()) throw std::runtime_error("flawed texts:" + flaws);
}

/// The first component of that type on or below a visible widget of that name.
template <class T>
T* Shown(const std::string& path) {
    // A name can match several widgets, and the search goes on past those without a running
    // component of that type. Null means that none was found, which the label, ink and sprite
    // probes report as "(not visible)".
    for (Widget* widget : VisibleWidgets(path))
        for (T* found : widget->GetObject().GetAllInTree<T>())
            if (found->IsRunning()) return found;
    return nullptr;
}

/// Which side of its box every line of a label's letters stands against, as they are drawn on the screen: "start"
/// is where reading begins, on the right in a right-to-left language.
std::string InkSide(Label& label) {
    const TextLayout& layout = label.Arranged();
    Overlay painted;
    Canvas::PaintOne(label, painted);
    // Besides answering for a label without letters, this keeps Lines.size() - 1 below from
    // wrapping round at zero.
    if (layout.Lines.empty() || painted.Vertices.empty()) return "none";

    // Each triangle belongs to the line whose band, in the label's own space, holds its middle.
    const Rect box = label.LocalRect(), onScreen = label.ScreenRect();
    const float pitch = layout.FontSize * label.LineSpacing;
    // Height grows upwards, and the alignment's value takes that many halves of the spare height
    // off the top. With the box's top at 50, a height of 100 and a text 40 high, 0 gives 50, 1
    // gives 20 and 2 gives -10.
    const float top = box.Max.y - (box.Size().y - layout.Size.y) * 0.5f * static_cast<float>(label.VerticalAlignment);
    // Each rectangle starts inside out, so that the first union takes on the triangle's own bounds
    // and a line without ink can be told by Min lying beyond Max.
    std::vector<Rect> ink(layout.Lines.size(), Rect{Vec2(INFINITY), Vec2(-INFINITY)});
    for (size_t first = 0; first + 2 < painted.Vertices.size(); first += 3) {
        Vec2 middle{0};
        Rect triangle{Vec2(INFINITY), Vec2(-INFINITY)};
        for (size_t corner = first; corner < first + 3; ++corner) {
            const Vec2 point = painted.Vertices[corner].Position;
            middle += point / 3.0f;
            triangle = triangle.Union({point, point});
        }
        const float below = (top - label.ToLocal(middle).y) / pitch;
        const size_t line = std::min(layout.Lines.size() - 1, static_cast<size_t>(std::max(0.0f, below)));
        ink[line] = ink[line].Union(triangle);
    }

    // Within half a letter of an edge: the bearings and the outline keep the ink a little way off it.
    const float near = 0.5f * layout.FontSize * onScreen.Size().x / box.Size().x;
    bool left = true, right = true;
    for (const Rect& line : ink) {
        // A line without ink still has its infinite bounds and would wrongly clear both sides.
        if (line.Min.x > line.Max.x) continue;
        // A single line that stands off the edge clears the side for the whole label.
        left = left && line.Min.x - onScreen.Min.x < near;
        right = right && onScreen.Max.x - line.Max.x < near;
    }
    const bool rightToLeft = GameDic::Lang && GameDic::Lang->LangAlign == GameLang::Alignment::RightToLeft;
    // Sides are measured as left and right and named by reading direction only here. Lines that
    // fill the box's width are near both edges and give "both".
    const bool start = rightToLeft ? right : left, end = rightToLeft ? left : right;
    return start && end ? "both" : start ? "start" : end ? "end" : "neither";
}

const Verb pictureVerb("picture NAME: saves it, and fails on a text that is clipped, untranslated or lacks a glyph",
                       [](const Args& args) {
                           // The picture is saved before the texts are checked, so that a failure
                           // leaves something to look at.
                           Driver::SavePicture(args.Text(0));
                           Proofread();
                       });

const Probe visibleProbe("visible WIDGET: Row/Buy is a Buy below a Row, Row@2 the third Row",
                         [](const Args& args) { return Truth(!VisibleWidgets(args.Text(0)).empty()); });

const Probe hiddenProbe("hidden WIDGET", [](const Args& args) { return Truth(VisibleWidgets(args.Text(0)).empty()); });

const Probe reachableProbe("reachable WIDGET: whether a finger could land on it", [](const Args& args) {
    return Truth(
        std::ranges::any_of(VisibleWidgets(args.Text(0)), [](Widget* w) { return ReachablePoint(*w).has_value(); }));
});

const Probe enabledProbe("enabled BUTTON", [](const Args& args) {
    const Button* button = Shown<Button>(args.Text(0));
    // A button that is not visible gives the same answer as a disabled one.
    return Truth(button && button->Interactive);
});

const Probe labelProbe("label WIDGET: the text of the first label on or below it", [](const Args& args) {
    const Label* label = Shown<Label>(args.Text(0));
    return label ? label->Text : "(not visible)";
});

const Probe inkProbe(
    "ink LABEL: the side that all its lines of letters stand against: start (where reading begins), "
    "end, both or neither",
    [](const Args& args) {
        Label* label = Shown<Label>(args.Text(0));
        return label ? InkSide(*label) : "(not visible)";
    });

const Probe spriteProbe("sprite WIDGET: the name of the first sprite on or below it", [](const Args& args) {
    const Sprite* sprite = Shown<Sprite>(args.Text(0));
    return sprite ? sprite->SpriteName : "(not visible)";
});

const Probe buttonsProbe("buttons: the names of all that a finger can reach", [](const Args&) {
    Words names;
    // The cheap tests come before the search for a point. Widgets that share a name are listed
    // once each, so a name can appear repeatedly.
    for (Widget* widget : World::FindAll<Widget>())
        if (widget->Touchable && widget->IsRunning() && ReachablePoint(*widget))
            names.push_back(widget->GetObject().Name);
    return Join(names, " ");
});

}  // namespace
