/*
 * Converts a player's match data to and from the text that is sent between clients, and takes it
 * from the local profile. The text is JSON with single quotes for double ones. Data that is read
 * from text is brought within the game's tables; data given field by field is not checked.
 */
#include "net/SharedPlayerData.h"

#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/WeaponSlots.h"
#include "game/GameManager.h"
#include "platform/core/Text.h"

namespace {

// Reading and writing both walk this table, so an entry added here takes part in both.
constexpr std::pair<const char*, int SharedPlayerData::*> Numbers[] = {
    {"team", &SharedPlayerData::team},   {"league", &SharedPlayerData::league}, {"fighter", &SharedPlayerData::fighter},
    {"slot1", &SharedPlayerData::slot1}, {"slot2", &SharedPlayerData::slot2},   {"slot3", &SharedPlayerData::slot3}};

/// The serial form has no escapes and "#" parts the players, so one odd name would spoil the match for everyone.
std::string Carriable(std::string text) {
    // "Al'x#1" becomes "Alx1". The character is taken as unsigned, so the bytes of UTF-8 letters
    // are not mistaken for control characters.
    std::erase_if(text, [](unsigned char c) { return c < ' ' || c == '\'' || c == '"' || c == '\\' || c == '#'; });
    return text;
}

// A value out of range becomes the first one, not the nearest: in 0 to 5, a 9 gives 0.
void KeepWithin(int& value, int first, int64_t last) {
    if (value < first || value > last) value = first;
}

}  // namespace

SharedPlayerData::SharedPlayerData(std::string_view serial) {
    const ValueMap fields = ValueMap::FromJson(ReplaceAll(ReplaceAll(serial, "'", "\""), "\\", "\""));
    id = fields.Text("id", "");
    name = fields.Text("name", "");
    // A missing number counts as 0, which `KeepWithinTables` then moves to the first valid entry
    // if 0 is out of range.
    for (const auto& [key, field] : Numbers) this->*field = fields.Int(key, 0);
    KeepWithinTables();
}

SharedPlayerData::SharedPlayerData(std::string id, std::string name, int league, int fighter, int slot1, int slot2,
                                   int slot3)
    : id(std::move(id)),
      name(std::move(name)),
      league(league),
      fighter(fighter),
      slot1(slot1),
      slot2(slot2),
      slot3(slot3) {}

SharedPlayerData SharedPlayerData::FromProfile() {
    const GameClient& client = *GameManager::Client;
    return SharedPlayerData(GameClient::MainId(), client.name, CommonDB::TrophyToLeague(client.score),
                            client.fighter_id, client.missile_slot_1, client.missile_slot_2, client.missile_slot_3);
}

std::string SharedPlayerData::Serialize() const {
    ValueMap fields;
    fields.Set("id", Carriable(id));
    fields.Set("name", Carriable(name));
    for (const auto& [key, field] : Numbers) fields.Set(key, this->*field);
    // `Carriable` has removed the quotes from the texts, so this changes only those that JSON
    // itself put there.
    return ReplaceAll(fields.ToJson(), "\"", "'");
}

void SharedPlayerData::KeepWithinTables() {
    KeepWithin(team, 0, TeamCount - 1);
    KeepWithin(league, 0, std::ssize(CommonDB::Leagues) - 1);
    KeepWithin(fighter, 0, std::ssize(CommonDB::Fighters) - 1);
    // Each slot has a range of its own, so a gun's number in a missile slot falls back to that
    // slot's first missile unless the ranges share it.
    KeepWithin(slot1, Guns.First, Guns.Last);
    KeepWithin(slot2, SingleMissiles.First, SingleMissiles.Last);
    KeepWithin(slot3, BotSpecialMissiles.First, BotSpecialMissiles.Last);
}
