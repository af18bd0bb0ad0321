#include "data/Cipher.h"
#include "data/Configuration.h"
#include "data/GameClient.h"
#include "data/StoredRecord.h"
#include "platform/core/Log.h"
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

void GameClient::ForgetHeldId() { heldId.clear(); }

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

std::string GameClient::EarlierUsername() {
    std::string earlier;
    for (int number = 1; Settings::Has(StoredRecord::AsideKey(UsernameKey, number)); ++number) {
        const std::string stored = Settings::GetString(StoredRecord::AsideKey(UsernameKey, number));
        const std::string code = Deciphered(stored).value_or(stored);
        // What no longer reads as a code could not bring anything back.
        if (ReadRestoreCode(code)) earlier = code;
    }
    return earlier == MainUsername() ? "" : earlier;
}

bool GameClient::IdIsDamaged() {
    if (!Settings::Has(IdKey)) return false;
    // Without a pass phrase every id would look damaged, so that failure goes to the caller.
    Cipher::PassPhrase();
    if (!Deciphered(Settings::GetString(IdKey)).value_or("").empty()) return false;
    Log::Error("The stored ClientId is damaged");
    return true;
}

void GameClient::SetIdentityAside() {
    if (Settings::Has(NumberKey)) Settings::SetInt(StoredRecord::FreeAsideKey(NumberKey), MainNo());
    Settings::Delete(NumberKey);
    StoredRecord::SetAside(IdKey);
    StoredRecord::SetAside(UsernameKey);
    heldId.clear();
}
