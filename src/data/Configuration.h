#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The settings of this build, from assets/config.json; the game and the server both read it.
/// A path is keys and list positions joined by "/", as "stores/0/website". One that leads nowhere, or to a value of
/// another kind, is a defect of the build and throws.
class Configuration {
public:
    static bool Has(std::string_view path);
    static std::string Text(std::string_view path);
    static float Real(std::string_view path);
    static bool Bool(std::string_view path);
    /// The keys of an object, or "0", "1" and so on for a list.
    static std::vector<std::string> Keys(std::string_view path);
};
