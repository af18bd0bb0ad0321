#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

/// Replaces files whole, on a thread of its own. A write that fails is logged and tried again until it succeeds.
class DiskWriter {
public:
    struct Content {
        std::string Bytes;
        std::filesystem::path KeepOldAs = {};  ///< where the replaced file goes; none drops it
    };

    DiskWriter();
    /// Writes what is still waiting.
    ~DiskWriter();

    /// The write starts within `delay`. Newer content for a path replaces any that still waits.
    void Queue(const std::filesystem::path& path, Content content, std::chrono::milliseconds delay = {});
    /// The bytes that are on their way to the path.
    std::optional<std::string> Waiting(const std::filesystem::path& path);
    /// Blocks until all that waits has been tried; false when something could not be written.
    bool Flush();

    /// Writes a temporary file, syncs it and renames it, so a crash leaves the old content or the new. Throws.
    static void Replace(const std::filesystem::path& path, const Content& content);

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        std::shared_ptr<const Content> Data;
        Clock::time_point Due = Clock::time_point::max();
        bool Tried = false;    ///< since it was last queued or flushed
        bool Failing = false;  ///< and the log has been told
    };

    void Run();
    void Attempt(std::unique_lock<std::mutex>& lock, const std::filesystem::path& path, Job& job);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::filesystem::path, Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};
