#include "Throttle.h"

bool Throttle::Attempt(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const auto now = Clock::now();
    const auto expired = [&](Clock::time_point failure) { return now - failure >= span_; };
    std::erase_if(failures_, [&](const auto& entry) { return entry.second.empty() || expired(entry.second.back()); });

    auto& failures = failures_[key];
    std::erase_if(failures, expired);
    if (failures.size() >= limit_) return false;
    failures.push_back(now);
    return true;
}

void Throttle::Forgive(const std::string& key) {
    const std::lock_guard lock(mutex_);
    if (auto& failures = failures_[key]; !failures.empty()) failures.pop_back();
}
