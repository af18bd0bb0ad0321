#pragma once

#include <optional>

#include "platform/widgets/Widget.h"

/// The visible widgets of that name, in drawing order. "Row/Buy" is a Buy somewhere below a Row, and "Row@2" the
/// third visible Row.
std::vector<Widget*> VisibleWidgets(const std::string& path);

/// A screen point at which a finger would land on the widget; none when it is covered, clipped or off the screen.
std::optional<Vec2> ReachablePoint(Widget& widget);

/// Waits a little for the named widget to come to rest where a finger reaches it, and gives that point.
Vec2 AwaitReachable(const std::string& path);

void TapAt(Vec2 screenPoint);
void DragAlong(Vec2 from, Vec2 to, float seconds);
void SlideFinger(int finger, Vec2 from, Vec2 to, float seconds);
