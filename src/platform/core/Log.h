#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// The engine log. Any thread may write to it.
class Log {
public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    /// Reports a defect of the game itself, such as an escaped exception or a missing asset. Tests fail on it.
    static void Fault(std::string_view line);
    /// The number of faults since the last call.
    static int TakeFaults();

    /// Sends lines to `sink` in place of the standard error stream; an empty sink restores the stream.
    static void SetSink(Sink sink);

private:
    static void Write(Level level, std::string_view line);
};

/// Runs `work`; an exception that leaves it is logged as a fault and ends that call only.
template <class Work>
void Guarded(std::string_view where, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Fault(std::string("Exception in ").append(where).append(": ").append(error.what()));
    }
}
