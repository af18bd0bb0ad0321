#pragma once

#include <chrono>
#include <string>

/// Integers and texts that outlive the program. The changes of a frame reach the disk together, within a second and
/// in the background. Main thread only.
class Settings {
public:
    static constexpr const char* FileName = "settings.json";
    /// What the last write replaced; used when the settings themselves cannot be read.
    static constexpr const char* PreviousFileName = "settings.previous.json";

    static bool Has(const std::string& key);
    /// A key that is absent, or holds the other kind of value, gives the fallback.
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, std::string fallback = {});
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, std::string value);
    static void Delete(const std::string& key);
    /// Starts the write now. It does not wait for the disk; `Files::Flush` does.
    static void Save() { Commit({}); }

private:
    friend class Engine;
    static void Load();
    static void EndFrame();
    static void Commit(std::chrono::milliseconds delay);
};
