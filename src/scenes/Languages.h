#pragma once

#include <vector>

#include "platform/core/Handle.h"

class GameDic;
class Object;
class Transform;

/// Gives `object` the store builds and the four languages. Right-to-left languages mirror the listed objects.
GameDic& BuildLanguages(Object& object, const std::vector<Handle<Transform>>& mirrored = {});
