/*
 * Gives the time as seconds since 1970, from the system clock or a replacement, and converts it to
 * and from text. Parsing tries the date forms in turn and adds what the tail yields, a fraction
 * less the zone's offset, to the whole seconds.
 */
#include "platform/services/WallClock.h"

#include <fmt/chrono.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/Text.h"

namespace {

constexpr const char* DateForms[] = {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M",       "%Y-%m-%d",
                                     "%m/%d/%Y %H:%M:%S", "%m/%d/%Y",          "%a, %d %b %Y %H:%M:%S"};

std::function<double()> replacement;

/// What may follow the whole seconds, a fraction and a zone, as the seconds that it adds.
std::optional<double> ParseTail(const char* tail) {
    double seconds = 0;
    // The first step passes the point and the last rests on the first non-digit: ".250" adds 0.2
    // and 0.05.
    if (*tail == '.')
        for (double place = 0.1; *++tail >= '0' && *tail <= '9'; place /= 10) seconds += (*tail - '0') * place;

    const std::string zone = Trim(tail);
    if (zone.empty() || zone == "GMT" || zone == "UTC") return seconds;
    std::tm fields{};
    const char* end = strptime(zone.c_str(), "%z", &fields);
    if (!end || *end) return std::nullopt;
    // A zone ahead of universal time is subtracted: "+03:30" is 12600 seconds, so 17:05 becomes
    // 13:35.
    return seconds - static_cast<double>(fields.tm_gmtoff);
}

}  // namespace

double WallClock::Now() {
    if (replacement) return replacement();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double WallClock::ToLocal(double universal) {
    const auto whole = static_cast<std::time_t>(universal);
    std::tm fields{};
    localtime_r(&whole, &fields);
    // Only the offset comes from the whole second, so the fraction survives.
    return universal + static_cast<double>(fields.tm_gmtoff);
}

void WallClock::Replace(std::function<double()> source) { replacement = std::move(source); }

std::optional<double> WallClock::Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    for (const char* form : DateForms) {
        std::tm fields{};
        const char* tail = strptime(trimmed.c_str(), form, &fields);
        const auto extra = tail ? ParseTail(tail) : std::nullopt;
        // A form whose tail does not read is passed over, and the next one is tried.
        if (!extra) continue;
        // Saved first, because timegm normalises the fields in place.
        const int day = fields.tm_mday;
        const std::time_t whole = timegm(&fields);
        if (fields.tm_mday != day) return std::nullopt;  // 30 February has just been carried into March
        return static_cast<double>(whole) + *extra;
    }
    return std::nullopt;
}

std::string WallClock::ToText(double universal) {
    // Rounding down keeps the fraction positive before 1970: -0.25 splits into -1 and 0.75,
    // written as 23:59:59.750.
    const double whole = std::floor(universal);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(static_cast<std::time_t>(whole)),
                       static_cast<int>((universal - whole) * 1000));
}
