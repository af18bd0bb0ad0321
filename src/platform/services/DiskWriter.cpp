/*
 * Keeps at most one pending job per path and lets a single thread write whichever is due first.
 * The map of jobs is guarded by the mutex, which the thread gives up while it waits or writes. One
 * condition variable carries news both ways: callers announce new or hastened jobs, and the thread
 * announces finished attempts. A job leaves the map once its newest content is written.
 */
#include "platform/services/DiskWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds RetryDelay{2};

/// An open file or folder whose operations throw.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (fd_ < 0) Fail();
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(fd_); }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) Fail();
            if (written > 0) bytes.remove_prefix(written);
        }
    }

    void Sync() const {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (fsync(fd_) != 0 && errno != EINVAL) Fail();
    }

private:
    [[noreturn]] static void Fail() { throw std::system_error(errno, std::generic_category()); }

    int fd_;
};

}  // namespace

void DiskWriter::Replace(const fs::path& path, const Content& content) {
    // A bare file name has an empty parent, which could be neither created nor opened.
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path temporary = path.string() + ".tmp";
    fs::create_directories(folder);
    try {
        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(content.Bytes);
        // The bytes must reach the disk before the rename, or a crash could leave the path naming
        // a partial file.
        file.Sync();
        if (!content.KeepOldAs.empty() && fs::exists(path)) fs::rename(path, content.KeepOldAs);
        fs::rename(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // Makes the renames themselves last through a crash.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

// The thread is the last member, so the mutex and the map exist before `Run` uses them.
DiskWriter::DiskWriter() : thread_([this] { Run(); }) {}

DiskWriter::~DiskWriter() {
    Flush();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void DiskWriter::Queue(const fs::path& path, Content content, std::chrono::milliseconds delay) {
    const std::lock_guard lock(mutex_);
    Job& job = jobs_[path];
    job.Data = std::make_shared<const Content>(std::move(content));
    // A new job starts at the latest possible time, so the delay decides. One already due in 2
    // seconds stays so when queued again with 5, and steady saving cannot put a write off for
    // ever.
    job.Due = std::min(job.Due, Clock::now() + delay);
    job.Tried = false;
    changed_.notify_all();
}

std::optional<std::string> DiskWriter::Waiting(const fs::path& path) {
    const std::lock_guard lock(mutex_);
    const auto job = jobs_.find(path);
    if (job == jobs_.end()) return std::nullopt;
    return job->second.Data->Bytes;
}

bool DiskWriter::Flush() {
    std::unique_lock lock(mutex_);
    for (auto& [path, job] : jobs_) job.Due = Clock::now(), job.Tried = false;
    changed_.notify_all();
    // A written job has left the map and a failed one is marked, so the wait ends even when the
    // disk refuses. What remains has failed.
    changed_.wait(lock, [&] { return std::ranges::all_of(jobs_, [](auto& entry) { return entry.second.Tried; }); });
    return jobs_.empty();
}

void DiskWriter::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto next = std::ranges::min_element(jobs_, {}, [](auto& entry) { return entry.second.Due; });
        if (next == jobs_.end())
            changed_.wait(lock);
        else if (const auto due = next->second.Due; due > Clock::now())
            changed_.wait_until(lock, due);
        else
            Attempt(lock, fs::path(next->first), next->second);
    }
}

void DiskWriter::Attempt(std::unique_lock<std::mutex>& lock, const fs::path& path, Job& job) {
    // Keeps the content alive while the mutex is free, and shows afterwards whether it was
    // replaced. `job` stays valid, since only this thread erases and insertions do not move map
    // entries.
    const auto data = job.Data;
    const bool wasFailing = job.Failing;
    // Set before the mutex is released, so that a `Queue` or `Flush` during the write can still
    // bring it forward.
    job.Due = Clock::now() + RetryDelay;

    lock.unlock();
    bool failed = false;
    try {
        Replace(path, *data);
    } catch (const std::system_error& error) {
        failed = true;
        if (!wasFailing) Log::Error("Cannot write " + path.string() + ": " + error.code().message());
    }
    lock.lock();

    job.Failing = failed;
    if (job.Data == data) {  // otherwise newer content came meanwhile, and is still to be written
        job.Tried = true;
        if (!failed) jobs_.erase(path);
    }
    changed_.notify_all();
}
