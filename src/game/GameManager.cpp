#include "game/GameManager.h"

int GameManager::CurrentTimeRough() {
    return TruncToInt(std::trunc(double{Time::UnscaledNow()}) - ServerClientTimeDifference);
}
