#pragma once

#include "platform/render/Texture.h"
#include "platform/widgets/Widget.h"

struct AtlasRegion;

/// Draws a baked sprite or picture by name, or a texture made at run time.
class Sprite : public Widget {
public:
    enum class Scaling {
        Stretch,
        Fit,    ///< whole, in proportion
        Cover,  ///< in proportion, cropped to fill the rectangle
    };
    enum class Filling { FromLeft, FromBottom, Clockwise };

    std::string SpriteName;  ///< the stem of an SVG file, or `Atlas::Solid`; empty draws nothing
    TexturePtr Picture;      ///< drawn in place of the named sprite when set; premultiplied
    Scaling Scale = Scaling::Stretch;
    /// Left, bottom, right and top rims, in the SVG's units, that keep their size while the middle stretches.
    Vec4 Border{0};
    float FillAmount = 1;  ///< the part that is drawn, 0 to 1
    Filling FillDirection = Filling::FromLeft;
    bool Additive = false;
    bool NeverMirrored = false;  ///< keeps icons readable inside a mirrored layout

protected:
    void PaintSprite(Painter& painter, const std::string& name);

private:
    void Paint(Painter& painter) override { PaintSprite(painter, SpriteName); }
    void PaintSlices(Painter& painter, const AtlasRegion& region, const Rect& box, const Rect& source) const;
    void PaintSector(Painter& painter, const AtlasRegion& region, const Rect& box) const;
};
