/*
 * Applies one language to the interface. `Init` brings the dictionary up to date, mirrors the
 * listed objects, relabels the existing trees and leaves a hook that relabels trees built later.
 * Relabelling swaps fonts, alignment and texts on labels, and sprite names on sprites and buttons.
 */
#include "data/GameLang.h"

#include <algorithm>

#include "game/GameManager.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

void GameLang::Init() {
    // Must precede the relabelling, which takes its texts from `StTexts`. In a debug mode the
    // lists stay as the component holds them.
    if (!GameManager::Me || GameManager::Me->DebugMode == DebugMODE::NoDebug) ReadStoredDictionary();

    for (Transform* mirrored : MirrorObjects)
        if (mirrored) mirrored->SetLocalScale(mirrored->LocalScale() * Vec3(-1, 1, 1));

    for (const Object* root : World::Roots()) Relabel(*root);
    // The hook can outlive this component; the handle is tested so that it then does nothing.
    World::FinishTree = [self = Handle(this)](Object& tree) {
        if (self) self->Relabel(tree);
    };
}

void GameLang::Relabel(const Object& tree) const {
    for (Widget* widget : tree.GetAllInTree<Widget>()) {
        if (auto* label = dynamic_cast<Label*>(widget)) Relabel(*label);
        if (auto* sprite = dynamic_cast<Sprite*>(widget)) Rename(*sprite);
    }
}

void GameLang::Relabel(Label& label) const {
    if (const auto font = std::ranges::find(Fonts, label.FontName, &LangFont::SrcFont); font != Fonts.end())
        label.FontName = font->DesFont;

    // A marker after "$" names the side that the text takes in a right-to-left language.
    const std::vector<std::string> parts = Split(label.Text, '$');
    // "%ok%$Left" goes left in a right-to-left language and right in a left-to-right one; "$Right"
    // does the opposite.
    if (parts.size() > 1 && (parts[1] == "Right" || parts[1] == "Left")) {
        const bool right = (parts[1] == "Right") == (LangAlign == Alignment::RightToLeft);
        label.Alignment = right ? Label::Align::Right : Label::Align::Left;
        label.AlignedForReading = true;
    }
    // A found text replaces the whole label, marker included. Without a translation the label
    // keeps its text as it was.
    if (parts[0].starts_with('%') && parts[0].ends_with('%')) label.Text = Find(StTexts, parts[0]).value_or(label.Text);
}

void GameLang::Rename(Sprite& sprite) const {
    auto* button = dynamic_cast<Button*>(&sprite);
    for (const LangText& rename : SpNames) {
        // A button has four names that may match different entries, so its search runs through the
        // whole list, while a plain sprite stops at its first match.
        if (button) {
            for (auto* name :
                 {&button->SpriteName, &button->HoverSprite, &button->PressedSprite, &button->DisabledSprite})
                if (*name == rename.Name) *name = rename.Value;
        } else if (sprite.SpriteName == rename.Name) {
            sprite.SpriteName = rename.Value;
            return;
        }
    }
}
