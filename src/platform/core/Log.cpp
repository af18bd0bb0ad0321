/*
 * Passes each line to the sink or the error stream under one mutex, so lines from several threads
 * do not mix.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace {

std::mutex mutex;
Log::Sink currentSink;
std::atomic<int> faults;

}  // namespace

void Log::Fault(std::string_view line) {
    ++faults;
    Error(std::string("FAULT ").append(line));
}

// Reads and resets in one step, so a fault raised meanwhile is not lost.
int Log::TakeFaults() { return faults.exchange(0); }

void Log::SetSink(Sink sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

void Log::Write(Level level, std::string_view line) {
    const std::lock_guard lock(mutex);
    // Called with the mutex held: a sink must not log or call `SetSink`.
    if (currentSink) return currentSink(level, line);
    const std::string text = std::string(level == Level::Error ? "error: " : "").append(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}
