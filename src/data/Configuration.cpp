/*
 * Looks up settings by path in one JSON document. The typed getters and Keys go through At, which
 * asks Has first, so that a missing path gives an error that names it.
 */
#include "data/Configuration.h"

#include <stdexcept>

#include "platform/core/Assets.h"
#include "platform/services/Json.h"

namespace {

const Json& Root() {
    // Parsed at the first call and kept until the program ends; if parsing throws, the next call
    // tries again.
    static const Json root = Json::parse(Assets::Read("config.json"));
    return root;
}

Json::json_pointer Pointer(std::string_view path) { return Json::json_pointer("/" + std::string(path)); }

const Json& At(std::string_view path) {
    if (!Configuration::Has(path)) throw std::out_of_range("The configuration has no " + std::string(path));
    return Root().at(Pointer(path));
}

}  // namespace

bool Configuration::Has(std::string_view path) { return Root().contains(Pointer(path)); }
std::string Configuration::Text(std::string_view path) { return At(path).get<std::string>(); }
float Configuration::Real(std::string_view path) { return At(path).get<float>(); }
bool Configuration::Bool(std::string_view path) { return At(path).get<bool>(); }

std::vector<std::string> Configuration::Keys(std::string_view path) {
    std::vector<std::string> keys;
    for (const auto& item : At(path).items()) keys.push_back(item.key());
    return keys;
}
