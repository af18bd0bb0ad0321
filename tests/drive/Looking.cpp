// The words with which a script looks at the interface.

#include <algorithm>

#include "drive/Driver.h"
#include "drive/Fingers.h"
#include "drive/Verbs.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/Label.h"

namespace {

bool ShowsKey(const std::string& text) {
    const Words pieces = Split(text, '%');
    const auto isKey = [](const std::string& piece) {
        return piece.size() > 1 &&
               std::ranges::all_of(piece, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    };
    return pieces.size() > 2 && std::any_of(pieces.begin() + 1, pieces.end() - 1, isKey);
}

std::string FlawOf(Label& label) {
    if (ShowsKey(label.Text) || label.Text.find("{0") != std::string::npos) return "is not translated or not filled in";
    const TextLayout& layout = label.Arranged();
    if (!layout.Fits) return "does not fit";
    Font& font = Font::Named(label.FontName);
    for (const TextLayout::Line& line : layout.Lines)
        if (!std::ranges::all_of(line.Characters, [&](char32_t c) { return font.Has(c); })) return "lacks a glyph";
    return {};
}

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
    for (Widget* widget : VisibleWidgets(path))
        for (T* found : widget->GetObject().GetAllInTree<T>())
            if (found->IsRunning()) return found;
    return nullptr;
}

const Verb pictureVerb("picture NAME: saves it, and fails on a text that is clipped, untranslated or lacks a glyph",
                       [](const Args& args) {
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
    return Truth(button && button->Interactive);
});

const Probe labelProbe("label WIDGET: the text of the first label on or below it", [](const Args& args) {
    const Label* label = Shown<Label>(args.Text(0));
    return label ? label->Text : "(not visible)";
});

const Probe spriteProbe("sprite WIDGET: the name of the first sprite on or below it", [](const Args& args) {
    const Sprite* sprite = Shown<Sprite>(args.Text(0));
    return sprite ? sprite->SpriteName : "(not visible)";
});

const Probe buttonsProbe("buttons: the names of all that a finger can reach", [](const Args&) {
    Words names;
    for (Widget* widget : World::FindAll<Widget>())
        if (widget->Touchable && widget->IsRunning() && ReachablePoint(*widget))
            names.push_back(widget->GetObject().Name);
    return Join(names, " ");
});

}  // namespace
