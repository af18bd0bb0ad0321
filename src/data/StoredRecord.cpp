/*
 * Keeps a value map in the settings as JSON, enciphered on the way in and deciphered on the way
 * out. `IsDamaged` finds out by a full trial load whether the stored text can still be read.
 * `SetAside` moves an entry to a spare key, after which `Load` finds nothing under the old one.
 */
#include "data/StoredRecord.h"

#include "data/Cipher.h"
#include "game/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Settings.h"

std::optional<ValueMap> StoredRecord::Load() const {
    if (!Settings::Has(Key)) return std::nullopt;
    return ValueMap::FromJson(Cipher::Decrypt(Settings::GetString(Key)));
}

void StoredRecord::Save(const ValueMap& values) const {
    const std::string json = values.ToJson();
    Settings::SetString(Key, Cipher::Encrypt(json));
    if (GameManager::Me && GameManager::Me->DebugMode != DebugMODE::NoDebug) Settings::SetString(PlainKey, json);
}

bool StoredRecord::IsDamaged() const {
    // Without a pass phrase every record would look damaged, so that failure goes to the caller.
    Cipher::PassPhrase();
    try {
        Load();
        return false;
    } catch (const std::exception& error) {
        Log::Error(Format("The stored {0} is damaged: {1}", Key, error.what()));
        return true;
    }
}

std::string StoredRecord::AsideKey(const std::string& key, int number) {
    return number == 1 ? key + "-Damaged" : Format("{0}-Damaged{1}", key, number);
}

std::string StoredRecord::FreeAsideKey(const std::string& key) {
    // With "X-Damaged" taken and "X-Damaged2" free the count stops at 2, so an earlier copy is not
    // overwritten.
    int number = 1;
    while (Settings::Has(AsideKey(key, number))) ++number;
    return AsideKey(key, number);
}

void StoredRecord::SetAside(const std::string& key) {
    if (!Settings::Has(key)) return;
    // The copy is written before the original is deleted.
    Settings::SetString(FreeAsideKey(key), Settings::GetString(key));
    Settings::Delete(key);
    Settings::Save();
}
