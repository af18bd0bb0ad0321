#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

/// Everything that decides where a text's characters go.
struct TextRequest {
    std::string Text, FontName;
    float FontSize = 0, SmallestFontSize = 0, LineSpacing = 0, Tracking = 0;
    Vec2 Room{0};
    bool Wraps = false;

    bool operator==(const TextRequest&) const = default;
};

/// A text broken into lines in display order, at the largest size that fits.
struct TextLayout {
    struct Line {
        std::u32string Characters;
        float Width = 0;
    };

    std::vector<Line> Lines;
    float FontSize = 0;
    float Tracking = 0;  ///< 0 for joined scripts, whatever was asked for
    Vec2 Size{0};
    bool Fits = true;

    static TextLayout Make(const TextRequest& request);
};
