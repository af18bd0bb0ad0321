#include "platform/services/Settings.h"

#include <map>
#include <variant>

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/DiskWriter.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"

namespace {

/// Gathers a run of changes, such as a dragged slider's, into one write.
constexpr std::chrono::milliseconds WriteDelay{300};

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value>;

Values values;
bool changed = false;

template <class T>
T Get(const std::string& key, T fallback) {
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(const std::string& key, Value value) {
    const auto [entry, added] = values.try_emplace(key);
    changed |= added || entry->second != value;
    entry->second = std::move(value);
}

struct Parsed {
    Values Readable;
    std::vector<std::string> Odd;  ///< the keys whose values are neither texts nor 32-bit whole numbers
};

std::optional<Parsed> Parse(std::string_view text) {
    const auto json = ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    Parsed parsed;
    for (const auto& [key, value] : json->items()) {
        if (value.is_string())
            parsed.Readable[key] = value.get<std::string>();
        else if (const auto number = ParseInt(DumpJson(value)))
            parsed.Readable[key] = *number;
        else
            parsed.Odd.push_back(key);
    }
    return parsed;
}

/// A damaged file may still hold something worth rescuing by hand, so it is never overwritten.
std::string FreeAsideName(const char* name) {
    std::string aside;
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number)
        aside = Format("{0}.damaged-{1}", name, number);
    return aside;
}

void SetAside(const char* name) {
    const std::string aside = FreeAsideName(name);
    std::error_code error;
    std::filesystem::rename(Files::Path(name), Files::Path(aside), error);
    Log::Error(Format("{0} is unreadable; {1}", name, error ? error.message() : "it is kept as " + aside));
}

/// The file stays where it is until the values that read replace it, so a crash in between loses nothing.
void KeepCopy(const char* name, const std::vector<std::string>& odd) {
    const std::string aside = FreeAsideName(name);
    std::error_code error;
    std::filesystem::copy_file(Files::Path(name), Files::Path(aside), error);
    Log::Error(Format("{0} holds values that cannot be read, under {1}; {2}", name, Join(odd, ", "),
                      error ? error.message() : "the file is kept as " + aside));
}

}  // namespace

bool Settings::Has(const std::string& key) { return values.contains(key); }
int Settings::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
std::string Settings::GetString(const std::string& key, std::string fallback) { return Get(key, std::move(fallback)); }
void Settings::SetInt(const std::string& key, int value) { Set(key, value); }
void Settings::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
void Settings::Delete(const std::string& key) { changed |= values.erase(key) > 0; }

void Settings::Load() {
    values.clear();
    changed = false;
    for (const char* name : {FileName, PreviousFileName}) {
        if (!Files::Exists(name)) continue;
        // One value of another kind, as a later version or a hand edit may leave, costs that value alone: the
        // profile and everything else in the file still count.
        if (auto parsed = Parse(Files::Read(name).value_or(""))) {
            if (!parsed->Odd.empty()) KeepCopy(name, parsed->Odd);
            values = std::move(parsed->Readable);
            changed = name == PreviousFileName || !parsed->Odd.empty();
            return;
        }
        SetAside(name);
    }
}

void Settings::EndFrame() { Commit(WriteDelay); }

void Settings::Commit(std::chrono::milliseconds delay) {
    if (!std::exchange(changed, false)) return;
    Json json = Json::object();
    for (const auto& entry : values) std::visit([&](const auto& held) { json[entry.first] = held; }, entry.second);
    Files::Writer().Queue(Files::Path(FileName), {DumpJson(json, 1) + '\n', Files::Path(PreviousFileName)}, delay);
}
