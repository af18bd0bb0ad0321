/*
 * Turns characters into pictures in the atlas, through two caches. Find picks the face and glyph
 * for a character once and keeps that choice, while Render draws the glyph for one size and
 * outline and drops its pictures when the atlas generation changes. The faces are shared FreeType
 * objects that are resized and reloaded in place, so a glyph slot has to be read before the next
 * load on that face.
 */
#include "platform/widgets/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/core/Assets.h"
#include "platform/core/Text.h"

namespace {

constexpr int MaxPixelSize = 400;

/// Owns FreeType, and with it every face.
struct Library {
    FT_Library Handle = nullptr;
    Library() { FT_Init_FreeType(&Handle); }
    ~Library() { FT_Done_FreeType(Handle); }
};

// The library is made on the first call and frees its faces when it goes, so a Font keeps plain
// pointers and closes nothing.
FT_Face OpenFace(const std::string& file) {
    static Library library;
    FT_Face face = nullptr;
    if (FT_New_Face(library.Handle, Assets::Path("fonts/" + file).c_str(), 0, &face))
        throw std::runtime_error("cannot open the typeface " + file);
    return face;
}

}  // namespace

Font& Font::Named(const std::string& name) {
    static std::map<std::string, Font> fonts;
    if (const auto found = fonts.find(name); found != fonts.end()) return found->second;
    Font font;
    for (const std::string& file : Split(Trim(Assets::Read("fonts/" + name + ".font")), '\n'))
        font.faces_.push_back(OpenFace(file));
    // Stored only after all faces have opened, so a throw leaves no half-made entry. A std::map
    // does not move its entries, which keeps the returned reference good as fonts are added.
    return fonts[name] = std::move(font);
}

const Font::Source& Font::Find(char32_t character) {
    const auto [entry, isNew] = sources_.try_emplace(character);
    if (isNew) {
        // If no face has the character, the first one stands in with index 0, its missing-glyph
        // picture, and Has reports false.
        const auto owner =
            std::ranges::find_if(faces_, [&](FT_Face face) { return FT_Get_Char_Index(face, character); });
        FT_Face face = owner == faces_.end() ? faces_.front() : *owner;
        const unsigned index = FT_Get_Char_Index(face, character);
        FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
        // Without scaling the advance is in font units: 1024 of 2048 per em gives 0.5.
        entry->second = {face, index, static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM};
    }
    return entry->second;
}

const Font::Glyph& Font::Render(char32_t character, int pixelSize, float outline) {
    if (std::exchange(atlasGeneration_, Atlas::Generation()) != Atlas::Generation()) glyphs_.clear();
    pixelSize = Clamp(pixelSize, 1, MaxPixelSize);
    const int quarterPixels = Clamp(RoundToInt(outline * 4), 0, 255);
    // The clamps keep the three fields apart: the outline fills the low 8 bits, the size starts at
    // bit 8, the character at bit 32. Size 24 with an outline of 1.5 gives 24 << 8 | 6 in the low
    // half.
    const auto [entry, isNew] = glyphs_.try_emplace(uint64_t{character} << 32 | pixelSize << 8 | quarterPixels);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    const Source& source = Find(character);
    FT_Set_Pixel_Sizes(source.Face, 0, pixelSize);
    // On failure or for a blank the empty entry stays cached, so it is not tried again until the
    // atlas changes.
    if (FT_Load_Glyph(source.Face, source.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return glyph;
    FT_GlyphSlot slot = source.Face->glyph;
    // FreeType counts 64 units to a pixel, so a quarter pixel is 16. Emboldening grows the shape
    // to the right and upward only; moving it back by half the growth spreads it evenly.
    if (const FT_Pos growth = quarterPixels * 16) {
        FT_Outline_Embolden(&slot->outline, 2 * growth);
        FT_Outline_Translate(&slot->outline, -growth, -growth);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || !slot->bitmap.width || !slot->bitmap.rows) return glyph;

    // A clear pixel all round keeps the edges soft when the label is scaled or turned.
    const int width = static_cast<int>(slot->bitmap.width), height = static_cast<int>(slot->bitmap.rows);
    Image image(width + 2, height + 2);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::fill_n(image.At(x + 1, y + 1), 4, slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
    // The box is measured upward from the baseline and includes the clear border: a top of 10 and
    // a height of 12 put the lower edge at -3.
    const Vec2 corner(slot->bitmap_left - 1, slot->bitmap_top - height - 1);
    return glyph = {Atlas::Add(image), {corner, corner + Vec2(image.Width, image.Height)}};
}
