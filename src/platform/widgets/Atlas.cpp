/*
 * Packs images side by side on shelves, the horizontal strips of shared pages, and remembers
 * sprites by name. `Sprite` measures a file on first use, picks a level of detail and loads it
 * through `Add`, which also finds the parts that are drawn. Nothing leaves a page singly:
 * `BeginFrame` clears them all once there are too many, so it must run before a frame fetches its
 * regions. The state is global and has no lock, so calls must not overlap.
 */
#include "platform/widgets/Atlas.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace {

constexpr int PageSide = 2048, LargestPacked = 512, MaxPages = 2;
constexpr int DetailLevels = 4;
constexpr float SpriteDensity = 2;  ///< sprites are baked at twice their size, pictures at their own
constexpr int FramesKept = 600;

struct Shelf {
    int Page, Top, Height, Used;
};

// Filled in when needed: a `PixelWidth` of 0 means not yet measured, and a level without a
// `Picture` is not yet loaded.
struct Entry {
    std::array<AtlasRegion, DetailLevels> Levels;
    std::string Asset;
    Vec2 Size{0};
    int PixelWidth = 0;
    int LastFrame = 0;
    bool Large = false;
};

std::vector<TexturePtr> pages;
std::vector<Shelf> shelves;
std::unordered_map<std::string, Entry> sprites;
int generation = 0, frame = 0;

// A shelf takes patches from two thirds of its height up to all of it: one 30 high takes 20 to 30.
// The reference lasts only until another shelf is added.
Shelf& ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves)
        if (height <= shelf.Height && height * 3 >= shelf.Height * 2 && shelf.Used + width <= PageSide) return shelf;
    int top = shelves.empty() ? PageSide : shelves.back().Top + shelves.back().Height;
    if (top + height > PageSide) {
        pages.push_back(std::make_shared<Texture>(PageSide, PageSide));
        top = 0;
    }
    return shelves.emplace_back(Shelf{static_cast<int>(pages.size()) - 1, top, height, 0});
}

/// Repeats the outermost pixels once, so filtering never reads a neighbour.
Image WithRim(const Image& image) {
    Image wider(image.Width + 2, image.Height + 2);
    for (int y = 0; y < wider.Height; ++y) {
        const int row = Clamp(y - 1, 0, image.Height - 1);
        std::copy_n(image.At(0, row), 4, wider.At(0, y));
        std::copy_n(image.At(0, row), 4 * image.Width, wider.At(1, y));
        std::copy_n(image.At(image.Width - 1, row), 4, wider.At(image.Width + 1, y));
    }
    return wider;
}

/// The cells of a grid `cells` wide over `size` texels that texel `at`, and one texel more on either side, touch.
uint8_t CellsNear(int at, int size, int cells) {
    // For texel 8 of 64 and 8 cells, `first` is 7 * 8 / 64 = 0 and `last` is 79 / 64 = 1. The mask
    // is 4 - 1 = 3: cells 0 and 1.
    const int first = std::max(at - 1, 0) * cells / size, last = std::min(((at + 2) * cells - 1) / size, cells - 1);
    return static_cast<uint8_t>((2u << last) - (1u << first));
}

/// Finds the texels that are not wholly clear. Each counts one texel more all round, so that filtering at the edge of
/// what is drawn reads only clear texels.
void FindContent(const Image& image, AtlasRegion& region) {
    constexpr int Grid = AtlasRegion::Grid;
    static_assert(Grid == 8, "a row of cells is a byte");
    std::vector<uint8_t> columnCells(image.Width);
    for (int x = 0; x < image.Width; ++x) columnCells[x] = CellsNear(x, image.Width, Grid);
    glm::ivec2 low(image.Width, image.Height), high(0);
    region.Cells = 0;
    for (int y = 0; y < image.Height; ++y) {
        const uint8_t* row = image.At(0, y);
        uint8_t cells = 0;
        for (int x = 0; x < image.Width; ++x) {
            if (!row[4 * x + 3]) continue;
            cells |= columnCells[x];
            low.x = std::min(low.x, x);
            high.x = std::max(high.x, x + 1);
        }
        if (!cells) continue;
        low.y = std::min(low.y, y);
        high.y = y + 1;
        // Rows of texels run from the top, those of the grid from the bottom.
        const uint8_t rows = CellsNear(image.Height - 1 - y, image.Height, Grid);
        for (int cellRow = 0; cellRow < Grid; ++cellRow)
            if (rows & (1u << cellRow)) region.Cells |= uint64_t{cells} << (cellRow * Grid);
    }
    if (high.x <= low.x) {
        region.Content = {};
        return;
    }
    const glm::ivec2 size(image.Width, image.Height);
    low = glm::max(low - 1, 0);
    high = glm::min(high + 1, size);
    // Turns the rows over. If only column 8 of the top row is drawn in a 64 by 64 image, `low` is
    // (7, 0) and `high` is (10, 2), so the content runs from (7/64, 62/64) to (10/64, 1).
    region.Content = {Vec2(low.x, size.y - high.y) / Vec2(size), Vec2(high.x, size.y - low.y) / Vec2(size)};
}

std::string SpriteAsset(const std::string& name) { return "sprites/" + name + ".png"; }
std::string PictureAsset(const std::string& name) { return "pictures/" + name + ".png"; }

/// Reads only the header, so that a sprite drawn small never has its full detail packed.
void Measure(Entry& entry, const std::string& name) {
    const bool isSprite = Assets::Exists(SpriteAsset(name));
    entry.Asset = isSprite ? SpriteAsset(name) : PictureAsset(name);
    // The plain white sprite is not looked up. Like a file whose size cannot be read, it counts as
    // 4 by 4, so `PixelWidth` does not stay 0.
    const auto size = name == Atlas::Solid ? std::nullopt : Image::SizeOf(entry.Asset);
    const auto [width, height] = size.value_or(std::pair{4, 4});
    entry.PixelWidth = width;
    entry.Large = std::max(width, height) > LargestPacked;
    entry.Size = Vec2(width, height) / (isSprite ? SpriteDensity : 1);
}

void LoadLevel(Entry& entry, const std::string& name, int level) {
    Image image(4, 4, 255);
    if (name != Atlas::Solid) Guarded("the sprite \"" + name + "\"", [&] { image = Image::Load(entry.Asset); });
    // Comes before the halving, so that the colour of clear pixels is not averaged into the edges.
    image.Premultiply();
    for (int i = 0; i < level; ++i) image = image.Halved();
    entry.Levels[level] = Atlas::Add(image);
    entry.Levels[level].Size = entry.Size;
}

Entry& Used(const std::string& name) {
    Entry& entry = sprites[name];
    entry.LastFrame = frame;
    if (!entry.PixelWidth) Measure(entry, name);
    return entry;
}

}  // namespace

Vec2 Atlas::SizeOf(const std::string& name) { return Used(name).Size; }

const AtlasRegion& Atlas::Sprite(const std::string& name, float pixelWidth) {
    Entry& entry = Used(name);
    int level = 0;
    // A sprite 400 texels wide, drawn 60 pixels wide, is halved while it is wider than 126: 400,
    // 200, then 100 at level 2. With 2.1, a sprite exactly twice as wide as its drawing keeps its
    // full detail.
    while (pixelWidth > 0 && level + 1 < DetailLevels &&
           static_cast<float>(entry.PixelWidth >> level) > 2.1f * pixelWidth)
        ++level;
    if (!entry.Levels[level].Picture) LoadLevel(entry, name, level);
    return entry.Levels[level];
}

AtlasRegion Atlas::Add(const Image& image) {
    AtlasRegion region;
    FindContent(image, region);
    if (std::max(image.Width, image.Height) > LargestPacked) {
        region.Picture = std::make_shared<Texture>(image, Texture::Options{});
        region.Uv = {{0, 1}, {1, 0}};
        return region;
    }
    const Image patch = WithRim(image);
    Shelf& shelf = ShelfFor(patch.Width, patch.Height);
    pages[shelf.Page]->Paste(patch, shelf.Used, shelf.Top);
    // A 32 by 16 image, the first on an empty page, gets its bottom left at (1, 17) and its top
    // right at (33, 1). That leaves out the rim, which still takes its share of the shelf: 34
    // texels.
    const Vec2 bottomLeft(shelf.Used + 1, shelf.Top + 1 + image.Height),
        topRight(shelf.Used + 1 + image.Width, shelf.Top + 1);
    shelf.Used += patch.Width;
    region.Picture = pages[shelf.Page];
    region.Uv = {bottomLeft / float{PageSide}, topRight / float{PageSide}};
    return region;
}

void Atlas::BeginFrame() {
    ++frame;
    // Large pictures have textures of their own to free; the place of a small one on its shelf
    // cannot be given back.
    std::erase_if(sprites,
                  [](const auto& item) { return item.second.Large && frame - item.second.LastFrame > FramesKept; });
    if (pages.size() > MaxPages) Clear();
}

void Atlas::Clear() {
    pages.clear();
    shelves.clear();
    sprites.clear();
    ++generation;
}

int Atlas::Generation() { return generation; }

int64_t Atlas::PackedTexels() {
    int64_t texels = 0;
    // A shelf counts at its full height, even where its patches are shorter.
    for (const Shelf& shelf : shelves) texels += int64_t{shelf.Used} * shelf.Height;
    return texels;
}
