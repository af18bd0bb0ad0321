#pragma once

#include <memory>
#include <string>

/// Who is in control: the local player, the computer, or a remote player.
enum class PILOT { Player = 0, AI = 1, Human = 2 };
enum class AI_MODE { None = 0, Engauging = 1, Patroling = 2 };

/// Whoever flies or drives a combatant.
struct Pilot {
    Pilot(std::string name, std::string pilotId, int team, PILOT pilotMode, AI_MODE aiMode)
        : id(std::move(pilotId)), Name(std::move(name)), Team(team), PilotMode(pilotMode), AIMode(aiMode) {}

    std::string id;
    std::string Name;  ///< ready for display
    int Team;
    PILOT PilotMode;
    AI_MODE AIMode;
    bool IsReady = false;  ///< the player's is set by the intro, which lets the mission start
};

/// Pilots are shared: a shot keeps its pilot after his fighter has gone, and a bot keeps his across respawns.
using PilotRef = std::shared_ptr<Pilot>;
