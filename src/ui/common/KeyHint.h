#pragma once

#include "platform/core/Component.h"
#include "platform/input/Keys.h"

class Label;

/// A small cap that names a key, or a pad button once the pad is in use. Touch screens do not show it.
class KeyHint : public Component {
public:
    KeyHint(Key key, PadButton button) : key_(key), button_(button) {}

    Handle<Label> lblName;

private:
    void OnAfterMotion() override;

    Key key_;
    PadButton button_;
};
