#pragma once

#include "platform/core/Component.h"

/// Blocks the interface while one of the publisher's ads is up.
class MaskMgr : public Component {
public:
    static inline Handle<MaskMgr> _Instance;

    /// Shows or hides the published mask, if there is one.
    static void SetShown(bool shown);

    Handle<Object> mask;

    void Show() { mask->SetActive(true); }
    void Hide() { mask->SetActive(false); }

private:
    void OnStart() override;
    void OnFrame() override;
};
