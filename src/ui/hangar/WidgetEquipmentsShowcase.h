#pragma once

#include "ui/hangar/WidgetMissilesShowcase.h"

/// A second showcase, with a section of its own.
class WidgetEquipmentsShowcase : public WidgetMissilesShowcase {};
