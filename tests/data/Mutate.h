/*
 * Damages valid text at random, to feed parsers input that is almost right.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Random.h"

/// The text with a few random cuts, stray bytes and awkward pieces.
inline std::string Mutate(std::string text, Rng& rng) {
    constexpr std::string_view Pieces[] = {",", "\n", "#",           "-",    "\"",  "[",
                                           ";", "=",  "99999999999", "1e99", "nan", "\xff"};
    // Upper bounds are exclusive, as the indexing needs: this makes one to three edits, fewer if a
    // cut empties the text.
    for (int edits = rng.Int(1, 4); edits > 0 && !text.empty(); --edits) {
        const int at = rng.Int(0, static_cast<int>(text.size()));
        switch (rng.Int(0, 3)) {
            case 0: text.erase(at, rng.Int(1, 12)); break;
            case 1: text[at] = static_cast<char>(rng.Int(0, 256)); break;
            default: text.insert(at, Pieces[rng.Int(0, std::size(Pieces))]);
        }
    }
    return text;
}
