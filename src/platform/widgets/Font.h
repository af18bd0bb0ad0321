#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/widgets/Atlas.h"

struct FT_FaceRec_;

/// A list of typefaces; each character comes from the first that has it. The file "fonts/NAME.font" lists them.
class Font {
public:
    struct Glyph {
        AtlasRegion Region;  ///< no picture for a blank
        Rect Box;            ///< in pixels from the pen
    };

    /// Throws for a font that does not exist.
    static Font& Named(const std::string& name);

    bool Has(char32_t character) { return Find(character).Index != 0; }
    /// How far the pen moves, as a fraction of the font size.
    float Advance(char32_t character) { return Find(character).Advance; }
    /// The character's picture, grown on every side by `outline` pixels.
    const Glyph& Render(char32_t character, int pixelSize, float outline);

private:
    struct Source {
        FT_FaceRec_* Face;
        unsigned Index;
        float Advance;
    };

    const Source& Find(char32_t character);

    std::vector<FT_FaceRec_*> faces_;
    std::unordered_map<char32_t, Source> sources_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    int atlasGeneration_ = 0;
};
