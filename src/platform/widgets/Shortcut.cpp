#include "platform/widgets/Shortcut.h"

#include "platform/input/Input.h"
#include "platform/widgets/TextInput.h"

bool Shortcut::WentDown() const {
    const bool typing = TextInput::Focused() && BoundKey != Key::Enter && BoundKey != Key::Escape;
    return (!typing && Input::WentDown(BoundKey)) || Input::WentDown(BoundButton);
}

bool Shortcut::IsHeld() const { return Input::IsHeld(BoundKey) || Input::IsHeld(BoundButton); }
