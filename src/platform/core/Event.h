#pragma once

#include <functional>
#include <vector>

#include "platform/core/Log.h"

/// A list of handlers, called in the order in which they were added. A handler must not outlive what it captures,
/// so subscribe to events of your own object tree, or capture a `Handle`.
template <class... Args>
class Event {
public:
    void operator+=(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
    void Clear() { handlers_.clear(); }

    void Raise(Args... args) const {
        const auto handlers = handlers_;  // a handler may subscribe or clear
        for (const auto& handler : handlers) Guarded("an event handler", [&] { handler(args...); });
    }

private:
    std::vector<std::function<void(Args...)>> handlers_;
};
