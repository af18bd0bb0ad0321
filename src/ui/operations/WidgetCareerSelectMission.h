#pragma once

#include "platform/widgets/ScrollBar.h"
#include "ui/MenuWidget.h"

/// The list of career missions. There are none, so it stays empty.
class WidgetCareerSelectMission : public MenuWidget {
public:
    Handle<Object> SampleItem;
    Handle<ScrollBar> Bar;

private:
    static constexpr float RewindDelay = 0.1f;

    void OnStart() override {
        SampleItem->SetActive(false);
        CallLater(RewindDelay, [this] { GotoPosition(); });
    }

    void GotoPosition() { Bar->SetValue(0); }
};
