/*
 * Gives scripts the words to check, await, remember and print what probes read, and holds the
 * readers behind Args. Each constant enters itself in the table of its kind when it is
 * constructed. A condition passes from expect or until through Await to Holds, which calls the
 * probe on the words before the comparison and ValueOf on those after it. Failures travel as
 * exceptions.
 */
#include "drive/Verbs.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>

#include "drive/Driver.h"
#include "platform/core/Scenes.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"

const std::string& Args::Text(size_t index) const {
    if (index >= size()) throw std::runtime_error("a word is missing");
    return (*this)[index];
}

float Args::Number(size_t index) const {
    const auto value = ParseFloat(Text(index));
    if (!value) throw std::runtime_error(Text(index) + " is not a number");
    return *value;
}

// A whole number is read exactly, and 2.7 becomes 2. The fallback is worked out in either case, so
// a word that is no number throws.
int Args::Int(size_t index) const { return ParseInt(Text(index)).value_or(TruncToInt(Number(index))); }

namespace {

constexpr float DefaultPatience = 30;

bool IsComparison(const std::string& word) {
    constexpr std::string_view Comparisons[] = {"==", "!=", "<", "<=", ">", ">=", "contains"};
    return std::ranges::find(Comparisons, word) != std::end(Comparisons);
}

double ToNumber(const std::string& text) {
    // Whole numbers skip the float, which would turn 16777217 into 16777216.
    if (const auto whole = ParseInt(text)) return *whole;
    return Args{{text}}.Number(0);
}

/// One word as it stands, or a sum such as "500 + 20 - 3".
std::string ValueOf(const Words& words) {
    if (words.size() % 2 == 0) throw std::runtime_error("a value is missing");
    if (words.size() == 1) return words[0];
    double sum = ToNumber(words[0]);
    for (size_t i = 1; i < words.size(); i += 2) {
        if (words[i] != "+" && words[i] != "-") throw std::runtime_error("only + and - are known");
        sum += (words[i] == "+" ? 1 : -1) * ToNumber(words[i + 1]);
    }
    return Format("{0}", sum);
}

bool Holds(const Words& condition, std::string& seen) {
    const auto sign = std::ranges::find_if(condition, IsComparison);
    // Set before any verdict, so that Await can quote the last value when patience runs out.
    seen = Probe::Call({condition.begin(), sign});
    if (sign == condition.end()) return seen == Truth(true);
    const std::string wanted = ValueOf({sign + 1, condition.end()});
    if (*sign == "contains") return seen.find(wanted) != std::string::npos;
    if (*sign == "==" || *sign == "!=") {
        // Two numbers compare by value, so 5 equals 5.0; otherwise the texts must match.
        const bool same = ParseFloat(seen) && ParseFloat(wanted) ? ToNumber(seen) == ToNumber(wanted) : seen == wanted;
        return same == (*sign == "==");
    }
    const double a = ToNumber(seen), b = ToNumber(wanted);
    // Only < <= > >= get here. A trailing = admits equal values and the first character decides
    // the rest: 3 <= 3 holds through the first half, 2 <= 3 through the second.
    return (sign->ends_with('=') && a == b) || (sign->front() == '<' ? a < b : a > b);
}

void Await(const Words& condition, float patience) {
    std::string seen;
    if (!Driver::RunUntil([&] { return Holds(condition, seen); }, patience))
        throw std::runtime_error("it is \"" + seen + "\"");
}

const Verb waitVerb("wait SECONDS", [](const Args& args) { Driver::RunFor(args.Number(0)); });

const Verb expectVerb("expect PROBE [== != < <= > >= contains VALUE]: a value may be a sum, as in {gold} - 200",
                      [](const Args& args) { Await(args, 0); });

const Verb untilVerb(
    "until CONDITION [within SECONDS]: waits for what expect would check, 30 s at most by default",
    [](const Args& args) {
        // In "until scene == Menu within 5" the word before the last is within, so three words
        // form the condition and 5 the patience.
        const bool limited = args.size() > 2 && args[args.size() - 2] == "within";
        Await({args.begin(), args.end() - (limited ? 2 : 0)}, limited ? args.Number(args.size() - 1) : DefaultPatience);
    });

const Verb rememberVerb("remember NAME PROBE: from here on {NAME} stands for the value, across restarts too",
                        [](const Args& args) {
                            const std::string& name = args.Text(0);
                            // Text(0) has already thrown on an empty list, so begin() + 1 stays in
                            // range. A name without a probe makes an empty call, which throws.
                            Driver::Remember(name, Probe::Call({args.begin() + 1, args.end()}));
                        });

const Verb printVerb("print PROBE",
                     [](const Args& args) { std::cout << Join(args, " ") + ": " + Probe::Call(args) << std::endl; });

const Verb traceVerb("trace PROBE: from now on prints it before every frame in which it differs", [](const Args& args) {
    // The frames run a copy of this function, so what it saw last lives apart.
    Driver::EveryFrame("trace " + Join(args, " "), [args, last = std::make_shared<std::string>()] {
        // The last value starts empty, so the first one prints unless it is an empty text.
        if (std::string now = Probe::Call(args); now != *last)
            std::cout << Join(args, " ") + ": " + (*last = std::move(now)) << std::endl;
    });
});

const Probe sceneProbe("scene: the name of the scene loaded last", [](const Args&) { return Scenes::Current(); });
const Probe timeProbe("time: real seconds since launch",
                      [](const Args&) { return Format("{0}", Time::UnscaledNow()); });
const Probe memoryProbe("memory: resident megabytes", [](const Args&) {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    // The second figure in statm counts resident pages: 51200 pages of 4096 bytes shift down to
    // 200.
    return Format("{0}", resident * sysconf(_SC_PAGESIZE) >> 20);
});
const Probe timeScaleProbe("timescale", [](const Args&) { return Format("{0}", Time::Scale); });

}  // namespace
