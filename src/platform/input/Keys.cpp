/*
 * Two tables give each key and pad button its name, with the enum's value as the index, and the
 * lookups go either way through them.
 */
#include "platform/input/Keys.h"

#include <algorithm>

namespace {

constexpr std::string_view KeyNames[] = {
    "",  "A",     "B",   "C",         "D",   "E",     "F",     "G",    "H",    "I",  "J",     "K",
    "L", "M",     "N",   "O",         "P",   "Q",     "R",     "S",    "T",    "U",  "V",     "W",
    "X", "Y",     "Z",   "1",         "2",   "3",     "4",     "5",    "6",    "7",  "8",     "9",
    "0", "Enter", "Esc", "Backspace", "Tab", "Space", "Right", "Left", "Down", "Up", "Shift", "Ctrl"};
constexpr std::string_view ButtonNames[] = {"",   "A",  "B",  "X",  "Y",    "Back", "Start", "LB",
                                            "RB", "LT", "RT", "Up", "Down", "Left", "Right"};
// These catch a missing name but not two in the wrong order, so a new enum value needs its name at
// the same place.
static_assert(std::size(KeyNames) == static_cast<size_t>(Key::Count));
static_assert(std::size(ButtonNames) == static_cast<size_t>(PadButton::Count));

template <class Enum, size_t Count>
std::optional<Enum> Named(const std::string_view (&names)[Count], std::string_view name) {
    // The search skips entry 0, so `None` is never found. The match is exact: "Esc" finds a key
    // and "Escape" does not. The offset is the value: "Start" is at 6, as is `PadButton::Start`.
    const auto found = std::find(names + 1, names + Count, name);
    if (found == names + Count) return std::nullopt;
    return static_cast<Enum>(found - names);
}

}  // namespace

// The key must be below `Count`, since the index is not checked.
std::string_view NameOf(Key key) { return KeyNames[static_cast<int>(key)]; }
std::string_view NameOf(PadButton button) { return ButtonNames[static_cast<int>(button)]; }
std::optional<Key> KeyNamed(std::string_view name) { return Named<Key>(KeyNames, name); }
std::optional<PadButton> PadButtonNamed(std::string_view name) { return Named<PadButton>(ButtonNames, name); }
