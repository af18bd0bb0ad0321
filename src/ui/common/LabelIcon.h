#pragma once

#include "platform/core/Component.h"

/// Keeps its widget, a free child of a label, just before the label's text however long that is.
class LabelIcon : public Component {
public:
    explicit LabelIcon(float gap) : gap_(gap) {}

private:
    void OnAfterMotion() override;

    float gap_;
};
