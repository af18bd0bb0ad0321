#pragma once

#include "ui/MenuWidget.h"

/// The moment between the end of a mission and its results. Its containers are all that it has.
class WidgetStrikeEnding : public MenuWidget {};
