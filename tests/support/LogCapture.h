#pragma once

#include <mutex>
#include <string>

#include "platform/core/Log.h"

/// Collects the engine log for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](Log::Level, std::string_view line) {
            const std::lock_guard lock(mutex_);
            text_.append(line) += '\n';
        });
    }
    ~LogCapture() { Log::SetSink({}); }

    bool Has(std::string_view part) {
        const std::lock_guard lock(mutex_);
        return text_.find(part) != std::string::npos;
    }

private:
    std::mutex mutex_;
    std::string text_;
};
