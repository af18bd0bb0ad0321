#pragma once

#include <filesystem>
#include <optional>
#include <string>

class DiskWriter;

/// The files of the player's data folder. A name is relative to that folder, unless it is an absolute path.
/// Any thread may call while the engine runs.
class Files {
public:
    using Name = std::filesystem::path;

    static const std::filesystem::path& DataFolder();
    static std::filesystem::path Path(const Name& name) { return DataFolder() / name; }

    static bool Exists(const Name& name);
    /// The file's bytes, or nothing when it cannot be read.
    static std::optional<std::string> Read(const Name& name);
    /// Replaces the file whole, in the background; `Exists` and `Read` see the new content at once.
    /// A failure is logged and leaves the old file as it was.
    static void Write(const Name& name, std::string bytes);
    /// Blocks until every write has reached the disk; false when one could not.
    static bool Flush();

private:
    friend class Engine;
    friend class Settings;
    static void Open(const std::filesystem::path& dataFolder);
    static void Close();
    static DiskWriter& Writer();
};
