/*
 * Reads the store records from the configuration and picks the one for the selected store. Store
 * names pass through StoreNamed for the records and for the selection alike, so both accept the
 * same three spellings. A bad name or a missing record ends in an exception, not in a default
 * store.
 */
#include "data/AppStore.h"

#include <stdexcept>

#include "data/Configuration.h"

namespace {

EnumStores StoreNamed(const std::string& name) {
    if (name == "CafeBazaar") return EnumStores::CafeBazaar;
    if (name == "GooglePlay") return EnumStores::GooglePlay;
    if (name == "AppleStore") return EnumStores::AppleStore;
    // One unknown name in any record makes the whole of AllConfigured fail, even if another store
    // is selected.
    throw std::invalid_argument("The configuration names an unknown store: " + name);
}

}  // namespace

std::vector<AppStore> AppStore::AllConfigured() {
    std::vector<AppStore> stores;
    for (const std::string& position : Configuration::Keys("stores")) {
        // Position "2", for example, has its name read from "stores/2/name".
        const std::string path = "stores/" + position + "/";
        const auto text = [&](const char* key) { return Configuration::Text(path + key); };
        stores.push_back({.StoreName = text("name"),
                          .EnumStore = StoreNamed(text("store")),
                          .DefaultEnumLang = LanguageNamed(text("defaultLanguage")).value(),
                          .ProjectName = text("projectName"),
                          .PortNo = text("portNo"),
                          .IpAddress = text("ipAddress"),
                          .Website = text("website"),
                          .ProductName = text("productName"),
                          .PackageName = text("packageName"),
                          .ShowVeltaLogo = Configuration::Bool(path + "showPublisherLogo"),
                          .PrivacyPolicyURL = text("privacyPolicyUrl")});
    }
    return stores;
}

EnumStores AppStore::ConfiguredStore() { return StoreNamed(Configuration::Text("store")); }

// Returns a copy, made before the temporary list that Pick refers into is destroyed.
AppStore AppStore::Configured() { return Pick(AllConfigured(), ConfiguredStore()); }

// The result points into the list, so it is valid only while that list lives unchanged.
const AppStore& AppStore::Pick(const std::vector<AppStore>& stores, EnumStores store) {
    // Walks backwards so that a later record overrides an earlier one: of GooglePlay, AppleStore,
    // GooglePlay, the third is chosen for GooglePlay.
    for (auto record = stores.rbegin(); record != stores.rend(); ++record)
        if (record->EnumStore == store) return *record;
    throw std::out_of_range("The chosen store has no build record");
}
