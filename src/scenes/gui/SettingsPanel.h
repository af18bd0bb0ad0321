#pragma once

#include "scenes/gui/GuiScene.h"

/// The ways of steering above the toggles, for a place of about 912 by 488. Add it after the in-flight screen.
Widget& AddSettingsPanel(GuiScene& gui, Parent parent, const Placement& place);
