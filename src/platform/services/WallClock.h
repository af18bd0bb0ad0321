#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The device's date and time, as seconds since the start of 1970.
class WallClock {
public:
    /// In universal time.
    static double Now();
    /// On the device's own calendar: universal time plus the offset of its time zone.
    static double LocalNow() { return ToLocal(Now()); }
    static double ToLocal(double universal);

    /// Puts another source of universal time in the device's place; an empty one restores it.
    static void Replace(std::function<double()> source);

    /// Reads "2024-03-09T17:05:00.250+03:30" and its shorter forms, "3/9/2024 17:05:00" and
    /// "Sat, 09 Mar 2024 17:05:00 GMT", into universal time. A text without a zone counts as universal.
    static std::optional<double> Parse(std::string_view text);
    /// Writes "2024-03-09T13:35:00.250Z".
    static std::string ToText(double universal);
};
