#pragma once

#include <optional>
#include <string_view>

// clang-format off
/// Keys by their place on the keyboard.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Num0,
    Enter, Escape, Backspace, Tab, Space, Right, Left, Down, Up, Shift, Control,
    Count
};
// clang-format on

enum class PadButton { None, A, B, X, Y, Back, Start, LB, RB, LT, RT, Up, Down, Left, Right, Count };

/// The short name shown to the player, such as "Space" or "RT".
std::string_view NameOf(Key key);
std::string_view NameOf(PadButton button);
std::optional<Key> KeyNamed(std::string_view name);
std::optional<PadButton> PadButtonNamed(std::string_view name);
