#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

/// Joins the fragments of a WebSocket text message. A server that floods us costs no more memory than the limit.
class MessageJoiner {
public:
    static constexpr size_t MaxMessageBytes = 1 << 20;

    enum class Step { Partial, Whole, TooLong };

    /// Takes the next fragment; once it is the final one, `Take` gives the whole message.
    Step Add(std::string_view fragment, bool final) {
        if (message_.append(fragment).size() > MaxMessageBytes) return Step::TooLong;
        return final ? Step::Whole : Step::Partial;
    }
    /// The message so far, which starts the next one afresh.
    std::string Take() { return std::exchange(message_, {}); }

private:
    std::string message_;
};
