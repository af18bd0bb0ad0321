#include "data/Cipher.h"
#include "data/Configuration.h"
#include "data/GameClient.h"
#include "data/StoredRecord.h"
#include "platform/services/Settings.h"

namespace {

constexpr const char *IdKey = "ClientId", *UsernameKey = "ClientUN", *NumberKey = "ClientNo";

/// The issued id, held for the run: it is read often, and outlives the setting when the server disowns it.
std::string heldId;

std::optional<std::string> Deciphered(const std::string& text) {
    try {
        return Cipher::Decrypt(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void StoreEnciphered(const char* key, const std::string& value) {
    Settings::SetString(key, Cipher::Encrypt(value));
    Settings::Save();
}

}  // namespace

std::string GameClient::MainId() {
    if (heldId.empty() && Settings::Has(IdKey)) heldId = Deciphered(Settings::GetString(IdKey)).value_or("");
    return heldId.empty() ? Configuration::Text("clientId") : heldId;
}

void GameClient::SetMainId(const std::string& id) {
    StoreEnciphered(IdKey, id);
    heldId = id;
}

std::string GameClient::MainUsername() {
    if (!Settings::Has(UsernameKey)) return "-";
    // Earlier versions kept it in plain text.
    const std::string stored = Settings::GetString(UsernameKey);
    return Deciphered(stored).value_or(stored);
}

void GameClient::SetMainUsername(const std::string& restoreCode) { StoreEnciphered(UsernameKey, restoreCode); }

int GameClient::MainNo() { return Settings::GetInt(NumberKey, -1); }

void GameClient::SetMainNo(int number) {
    Settings::SetInt(NumberKey, number);
    Settings::Save();
}

void GameClient::SetIdentityAside() {
    if (Settings::Has(NumberKey)) Settings::SetInt(StoredRecord::FreeAsideKey(NumberKey), MainNo());
    Settings::Delete(NumberKey);
    StoredRecord::SetAside(IdKey);
    StoredRecord::SetAside(UsernameKey);
    heldId.clear();
}
