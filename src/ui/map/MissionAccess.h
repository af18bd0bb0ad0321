#pragma once

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "game/GameManager.h"

/// Whether the player may fly it: he has the trophies for it, or has unlocked or flown it before.
inline bool IsMissionOpen(int missionNo) {
    const GameClient& client = *GameManager::Client;
    return client.missions_data.at(missionNo).Level > 0 || client.score >= CommonDB::Missions.at(missionNo).Score;
}
