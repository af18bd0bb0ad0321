#include "scenes/GameScenes.h"

void RegisterGameScenes() {}

void LaunchGame() { RegisterGameScenes(); }
