#pragma once

#include <string>

#include "platform/core/Component.h"

class Label;

/// Shows a line from the publisher bridge for a moment.
class DialogMgr : public Component {
public:
    static inline Handle<DialogMgr> _Instance;

    Handle<Object> dialog;
    Handle<Label> info;

    /// A text that replaces another gets only the time that the first had left.
    void ShowDialog(const std::string& text);

private:
    void OnStart() override;
    void OnFrame() override;

    float waiteTime = 0;
    bool isShow = false;
};
