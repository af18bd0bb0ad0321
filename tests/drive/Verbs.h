#pragma once

#include <functional>
#include <map>

#include "drive/Script.h"

/// The words after a verb or a probe. The readers throw when a word is missing or is no number.
struct Args : Words {
    const std::string& Text(size_t index) const;
    float Number(size_t index) const;
    float Number(size_t index, float absent) const { return index < size() ? Number(index) : absent; }
    int Int(size_t index) const;
};

/// A named function that scripts can use. Define one as a constant in any file of the driver.
template <class Result>
struct ScriptWord {
    using Function = std::function<Result(const Args&)>;
    struct Entry {
        std::string Help;
        Function Run;
    };

    /// `usage` begins with the name: "tap WIDGET: presses and releases it".
    ScriptWord(const std::string& usage, Function run) {
        All()[usage.substr(0, usage.find_first_of(" :"))] = {usage, std::move(run)};
    }

    static std::map<std::string, Entry>& All() {
        static std::map<std::string, Entry> all;
        return all;
    }

    /// Runs the one that the first word names.
    static Result Call(const Words& words) {
        const auto found = words.empty() ? All().end() : All().find(words[0]);
        if (found == All().end()) throw std::runtime_error("unknown word; see contrail-drive --words");
        return found->second.Run(Args{{words.begin() + 1, words.end()}});
    }
};

/// Does something; it throws to fail the script.
using Verb = ScriptWord<void>;
/// Reads a value for `expect`, `until` and `remember`.
using Probe = ScriptWord<std::string>;

/// What a probe answers for yes and no.
inline std::string Truth(bool value) { return value ? "true" : "false"; }
