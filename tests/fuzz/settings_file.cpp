// The settings file. Every value that reads is kept, and what is loaded, written and loaded again stays the same.
#include <filesystem>
#include <fstream>

#include "GameOnDisk.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"
#include "platform/services/Settings.h"

namespace {

/// A 32-bit whole number, which the settings hold as one.
std::optional<int> WholeOf(const Json& value) {
    if (value.is_number_unsigned() && value.get<uint64_t>() <= INT32_MAX)
        return static_cast<int>(value.get<uint64_t>());
    if (!value.is_number_integer() || value.is_number_unsigned()) return std::nullopt;
    const int64_t number = value.get<int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    return static_cast<int>(number);
}

std::string WrittenSettings() {
    // A change and its undoing make the settings write themselves whole.
    Settings::SetString("~", "");
    Settings::Delete("~");
    Engine::Stop();
    std::ifstream file(FuzzDataFolder().Path() / Settings::FileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::SetSink([](Log::Level, std::string_view) {});
    const std::filesystem::path& folder = FuzzDataFolder().Path();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
    const std::string text = TextOf(data, size);
    std::ofstream(folder / Settings::FileName, std::ios::binary) << text;

    Engine::Start(folder);
    if (const auto json = ParseJson(text); json && json->is_object())
        for (const auto& [key, value] : json->items()) {
            if (value.is_string() && Settings::GetString(key, "~absent") != value.get<std::string>()) __builtin_trap();
            if (const auto whole = WholeOf(value); whole && (!Settings::Has(key) || Settings::GetInt(key) != *whole))
                __builtin_trap();
        }
    const std::string first = WrittenSettings();
    Engine::Start(folder);
    if (WrittenSettings() != first) __builtin_trap();
    return 0;
}
