#pragma once

#include <string>
#include <vector>

#include "data/EnumLangs.h"
#include "platform/core/Handle.h"

class Object;

enum class EnumStores { CafeBazaar = 0, GooglePlay = 1, AppleStore = 2 };

/// One store's build of the game: its server, its default language and what only it shows.
struct AppStore {
    std::string StoreName;
    EnumStores EnumStore = EnumStores::CafeBazaar;
    EnumLangs DefaultEnumLang = EnumLangs::en;
    std::string ProjectName;
    std::string PortNo;  ///< the value of the query parameter "p", not a TCP port
    std::string IpAddress;
    std::string Website;  ///< the host of the address page
    std::string ProductName, PackageName;
    bool ShowVeltaLogo = false;
    std::string PrivacyPolicyURL;
    std::vector<Handle<Object>> ShowOnlyObjects;

    /// Every build in the configuration.
    static std::vector<AppStore> AllConfigured();
    /// The store that the configuration selects.
    static EnumStores ConfiguredStore();
    /// Its record.
    static AppStore Configured();
    /// The last record of that store. Throws when there is none.
    static const AppStore& Pick(const std::vector<AppStore>& stores, EnumStores store);
};
