#pragma once

#include "platform/input/Keys.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

/// A one-line field. A tap gives it the keyboard; Enter or a tap elsewhere takes the keyboard away.
class TextInput : public Sprite {
public:
    TextInput() { Touchable = true; }

    Handle<Label> Display;  ///< shows the value, with a caret while it is edited
    Handle<Widget> Hint;    ///< shown while the field is empty and idle
    size_t MaxLength = 24;  ///< in characters
    Event<> Changed;
    Event<> Submitted;

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);

    void SetFocus(bool focused);
    /// The field that has the keyboard, or null.
    static TextInput* Focused() { return focused_; }
    /// A key pressed or held for the game, not typed into the field that has the keyboard: while a field has it, only
    /// Enter and Escape reach the game.
    static bool GameKeyWentDown(Key key);
    static bool GameKeyHeld(Key key);

private:
    void OnFrame() override;
    void OnDisable() override { SetFocus(false); }
    void OnClick() override { SetFocus(true); }
    void Paint(Painter& painter) override;
    void Show();

    static inline Handle<TextInput> focused_;
    std::string value_;
};
