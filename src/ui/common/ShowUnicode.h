#pragma once

#include "platform/core/Component.h"

class Label;

/// For developers: spells out what is typed into its object's field as UTF-16 units.
class ShowUnicode : public Component {
public:
    Handle<Label> UnicodeLable;

private:
    void OnFrame() override;
};
