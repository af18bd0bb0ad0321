/*
 * Keeps a combatant's hit points and hands its death to the mission.
 */
#include "combat/Instrument.h"

#include "combat/Player.h"
#include "game/MissionManager.h"

void Instrument::ResetFromDataBase(FORCE_KIND kind, PilotRef pilot, const InstrumentProps& props) {
    Kind = kind;
    MyPilot = std::move(pilot);
    MyProps = props;
    IsDead = false;
    Acceleration = Speed = 0;
    Hitpoint = props.MaxHitpoint;
}

void Instrument::ApplyDamage(PilotRef hitter, Instrument* hitterIns, float damage, int missileIndex) {
    Hitpoint -= damage;
    // Hits after death still lower Hitpoint but go no further. IsDead is set before OnDead runs,
    // so damage dealt from inside it cannot report a second death.
    if (Hitpoint > 0 || IsDead) return;
    IsDead = true;
    OnDead(std::move(hitter), hitterIns, missileIndex);
}

void Instrument::Kill(PilotRef killer, Instrument* killerIns, int missileIndex) {
    // One point more than the maximum is fatal even at full health, and going through ApplyDamage
    // lets overrides take part.
    ApplyDamage(std::move(killer), killerIns, MyProps.MaxHitpoint + 1, missileIndex);
}

void Instrument::OnDead(PilotRef killer, Instrument* killerIns, int missileIndex) {
    MissionManager::Me->SomeOneIsDead(*this, std::move(killer), killerIns, missileIndex);
}

bool Instrument::IsOnPlayerTeam() const {
    const PilotRef& player = Player::Me->MyPilot;
    return player && !IsHostileTo(*player);
}
