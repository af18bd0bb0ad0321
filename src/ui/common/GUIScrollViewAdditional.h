#pragma once

#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"

/// Shows an arrow at each end of its object's horizontal scroll view beyond which there is more.
class GUIScrollViewAdditional : public Component {
public:
    Handle<Sprite> LeftIndicator, RightIndicator;

private:
    static constexpr float NearlyFits = 0.9f, AtStart = 0.01f, AtEnd = 0.99f;

    void OnFrame() override {
        ScrollView& view = *GetComponent<ScrollView>();
        const bool scrolls = view.VisibleFraction() <= NearlyFits;
        LeftIndicator->SetActive(scrolls && view.Value() >= AtStart);
        RightIndicator->SetActive(scrolls && view.Value() <= AtEnd);
    }
};
