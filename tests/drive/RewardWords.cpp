// What scripts can ask about the wheel of fortune.

#include <algorithm>

#include "drive/Verbs.h"
#include "platform/widgets/Label.h"
#include "ui/rewards/WidgetWheelOfFortune.h"

namespace {

const Probe pointed("pointed: the wheel's sector that is drawn uppermost, under the pointer", [](const Args&) {
    const auto& sections = WidgetWheelOfFortune::Instance->WheelSections;
    const auto height = [](const auto& section) { return section.lblValue->GetTransform().Position().y; };
    // The label with the greatest y wins, and the first one on a tie. The answer is an index from
    // 0, which an empty list gives as well.
    return std::to_string(std::ranges::max_element(sections, {}, height) - sections.begin());
});

}  // namespace
