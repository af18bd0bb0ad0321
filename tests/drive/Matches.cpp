// The words with which a script plays an online match to its end.

#include "combat/Player.h"
#include "data/CommonDB.h"
#include "drive/Driver.h"
#include "drive/Fingers.h"
#include "drive/Verbs.h"
#include "game/MissionManager.h"
#include "net/OnlinePlayer.h"
#include "net/RealtimeManager.h"
#include "platform/core/Text.h"
#include "platform/input/Input.h"
#include "support/Mission.h"
#include "ui/GUIManager.h"

namespace {

// Needs a player with a pilot, so the words that use it belong inside a mission.
int OwnTeam() { return Player::Me->MyPilot->Team; }

int BestRivalScore() {
    // Works on a copy, so that blanking the own team's entry leaves the real score alone. With
    // scores 7, 4 and 5 and the own team first, the copy holds 0, 4 and 5, and the answer is 5.
    auto scores = MissionManager::TeamScore;
    scores.at(OwnTeam()) = 0;
    return std::ranges::max(scores);
}

// The match starts only while its search is on screen, so the word opens the search as the mode chooser does.
const Verb botMatchVerb("botmatch OPERATION: asks for a match through the matchmaking popup", [](const Args& args) {
    GUIManager::ShowPopupMessage(POPUP::OnlineSearch, std::to_string(args.Int(0)));
});

const Verb respawnVerb("autorespawn: from now on takes each free respawn as soon as it is offered", [](const Args&) {
    Driver::EveryFrame("autorespawn", [] {
        static bool pressed = false;
        // While the button stays visible the key goes down on one frame and up on the next, so
        // each attempt is a fresh press and not one long hold. Once the button is gone the key is
        // released.
        pressed = !pressed && !VisibleWidgets("Btn Respawn Free").empty();
        InputFeed::Set(Key::Enter, pressed);
    });
});

const Verb rivalVerb("rival kills|loses: an enemy shoots the player down, or the player deals the deciding blow",
                     [](const Args& args) {
                         Player& player = *Player::Me;
                         const auto enemies = MissionManager::HostilesOf(*player.MyPilot);
                         // Must come before front() and back() below, which are undefined on an
                         // empty list.
                         if (enemies.empty()) throw std::runtime_error("there is no enemy");
                         if (args.Text(0) == "kills") return ShootDown(player, *enemies.front());
                         // Ships are listed after fighters.
                         const bool atSea = MissionManager::OperationUID == MissionManager::NavalOperation;
                         const int goal = atSea ? MissionManager::FleetSize : MissionManager::KillsToWin;
                         // Leaves the team one point short, so that the next blow decides the
                         // match: with a goal of 10 the score is set to 9. The score is
                         // overwritten, whatever the team had earned.
                         MissionManager::TeamScore.at(OwnTeam()) = goal - 1;
                         ShootDown(*enemies.back(), player);
                     });

const Probe matchProbe("match energy|players|ours|theirs|deaths: theirs is the best rival team's score",
                       [](const Args& args) {
                           // Answered first because energy needs no player, while the readings
                           // below go through Player::Me and his online player.
                           if (args.Text(0) == "energy") return std::to_string(CommonDB::EnergyCurrentAmount());
                           const OnlinePlayer& own = *Player::Me->MyOnlinePlayer;
                           // The whole table is filled on each call, so even "players" needs the
                           // own team's score to exist. A name that is not in the table makes at()
                           // throw.
                           const std::map<std::string, int> readings{
                               {"players", static_cast<int>(MissionManager::OnlinePlayers.size())},
                               {"ours", MissionManager::TeamScore.at(OwnTeam())},
                               {"theirs", BestRivalScore()},
                               {"deaths", own.Deaths}};
                           return std::to_string(readings.at(args.Text(0)));
                       });

}  // namespace
