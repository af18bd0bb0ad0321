#pragma once

#include <string>
#include <vector>

#include "combat/AIAirForce.h"
#include "combat/AIGroundForce.h"
#include "combat/Player.h"
#include "game/MissionManager.h"
#include "net/SharedPlayerData.h"

struct MissionPlan {
    int Operation = MissionManager::EndlessOperation;
    int MissionNo = 0;
    int Fighter = 0;
    int Wave = 0;  ///< the last one that the profile has completed
    /// The other players of an online operation. The local player is added in front, on team 0.
    std::vector<SharedPlayerData> Others = {};
    /// Otherwise the level is a plain at height 0, 2000 wide, with teams starting at 100 under a ceiling of 300.
    bool RealLevel = false;
    /// No endless wave ever comes.
    bool EmptySky = false;
};

/// Launches the game unless it runs already, loads the mission, skips its intro and returns once the fight has begun.
/// Throws when it does not get there.
void StartMission(const MissionPlan& plan = {});

/// A bot of an online roster.
SharedPlayerData Bot(int number, int team);
/// A world position, given in the player's own axes.
Vec3 FromPlayer(Vec3 offset);
/// An unarmed fighter with 500 hit points that hangs where it is put.
AIAirForce& SpawnDecoy(Vec3 position, int team = MissionManager::EnemyTeam);
/// An unarmed ground unit with 500 hit points.
AIGroundForce& SpawnGroundDecoy(Vec3 position, int uid = 0);
/// Kills `victim` as if with the killer's gun.
void ShootDown(Instrument& victim, Instrument& killer);
/// The profile's stock of a weapon.
int& AmmoOf(int weapon);
