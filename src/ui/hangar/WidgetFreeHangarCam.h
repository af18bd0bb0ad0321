#pragma once

#include "ui/MenuWidget.h"

/// The nearly empty section in which the player looks round the hangar.
class WidgetFreeHangarCam : public MenuWidget {};
