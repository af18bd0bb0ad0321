/*
 * Joins a key and a pad button so that either one is enough; while a text field has the keyboard,
 * only Enter and Escape can go down as keys here.
 */
#include "platform/widgets/Shortcut.h"

#include "platform/input/Input.h"
#include "platform/widgets/TextInput.h"

bool Shortcut::WentDown() const { return TextInput::GameKeyWentDown(BoundKey) || Input::WentDown(BoundButton); }

bool Shortcut::IsHeld() const { return Input::IsHeld(BoundKey) || Input::IsHeld(BoundButton); }
