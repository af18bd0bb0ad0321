#pragma once

#include <vector>

#include "platform/core/Math.h"

/// A mission's marker and name as the map now lies, and whether the player may fly it.
struct SiteBox {
    Rect Box;
    bool Open = false;
};

/// What the map's first view has to work with, in screen points.
struct ViewRoom {
    Rect Frame;  ///< all of the map that can be seen; a header darkens the part of it above `Clear`
    Rect Clear;  ///< the part that neither the list nor the header covers
    Rect Reach;  ///< the moves that keep the map within its drag limits
};

/// How far to move the map, in screen points, for the view it opens with. That view shows the open missions whole
/// in the clear part if they fit there. Then it shows as many missions whole as it can, and leaves as few as it can
/// under the header, and fewer still half hidden by the list or the screen's edge; a mission wholly off the screen
/// or behind the list does no harm. Of the views that do as well, it takes the one that best centres the missions.
Vec2 FirstViewShift(const std::vector<SiteBox>& sites, const ViewRoom& room);
