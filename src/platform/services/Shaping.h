#pragma once

#include <string>
#include <string_view>

/// Arabic-script shaping.
class Shaping {
public:
    /// Turns text in typing order into joined presentation forms in display order, line by line. Diacritics and
    /// digits are kept.
    static std::string Shape(std::string_view text);

    /// One line as it is drawn. Text that `Shape` has made is never reordered again, even inside a sentence that
    /// is still in typing order.
    static std::u32string ForDisplay(std::u32string_view line);
};
