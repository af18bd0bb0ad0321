#include "platform/render/passes/SpeckPass.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/render/Billboard.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Trail.h"

namespace {

// Sizes on the screen are in screen heights.
constexpr float LargestSpeck = 1.6f;
constexpr float FadeStart = 0.6f;  ///< of the largest size
/// The area that specks other than clouds may cover in all, for each quality level.
constexpr float FillBudget[] = {0.9f, 2.7f, 5.0f};
/// Above this size it pays to cut the empty corners off.
constexpr float OctagonSize = 0.07f;
/// Thinner things are drawn this wide and fainter, so that they do not flicker.
constexpr float ThinnestPixels = 2.5f;
constexpr float LeastAlpha = 0.006f;
/// Sines of the angle above the horizon.
constexpr float CloudFadeStart = 0.25f, CloudFadeEnd = 0.5f;
constexpr float TrailFadeDepth = 3;
/// A trail that passes the camera is a flat band seen from its end; where it crosses a large speck, the change of
/// order from one of its pieces to the next would show as a hard line. So it fades, as a large speck does.
constexpr float WidestTrail = 0.3f;

constexpr float Cut = 0.4142f;
const Vec2 Square[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
const Vec2 Octagon[] = {{-1, -Cut}, {-1, Cut}, {-Cut, 1}, {Cut, 1}, {1, Cut}, {1, -Cut}, {Cut, -1}, {-Cut, -1}};

/// A cloud fills only the middle of its frame.
const Vec2 CloudOutline[] = {{-1, -0.36f}, {-1, 0.05f}, {-0.45f, 0.55f}, {0.45f, 0.55f}, {1, 0.05f}, {1, -0.36f}};

bool IsCloud(int frame) { return frame >= Speck::FrameOf(ParticleShape::Cloud, 0); }

/// `corner` runs from -1 to 1 across the frame, with y up.
Vec2 AtlasUv(int frame, Vec2 corner) {
    const Vec2 cell(frame % Speck::AtlasColumns, frame / Speck::AtlasColumns);
    return (cell + 0.5f + corner * Vec2(0.5f, -0.5f)) / Vec2(Speck::AtlasColumns, Speck::AtlasRows);
}

/// Light that only adds is a premultiplied colour without alpha.
glm::u8vec4 Premultiplied(Color tint, float fade, float additive) {
    const float alpha = Clamp01(tint.a) * fade;
    return ToBytes({Vec3(tint) * alpha, alpha * (1 - additive)});
}

float ScreenSizeOf(const Speck& speck, const View& view) {
    return speck.Size * view.Zoom / std::max(view.DepthOf(speck.Position), view.Near);
}

float FadeForSize(float size, float largest) { return Clamp01((1 - size / largest) / (1 - FadeStart)); }

float ThinnestAt(float depth, const View& view) {
    return ThinnestPixels * std::max(depth, 0.0f) / (view.Zoom * static_cast<float>(Screen::Height()));
}

Speck SpeckOf(const Billboard& billboard, const View& view) {
    const Mat4 model = billboard.GetTransform().DrawnMatrix();
    const Vec3 position(model[3]), right(model[0]);
    const float least = billboard.MinScreenSize * view.DepthOf(position) / view.Zoom;
    float roll = std::atan2(Dot(right, view.Up), Dot(right, view.Right));
    Color tint = billboard.Tint;
    if (billboard.Shape == ParticleShape::Cloud) {
        // A cloud is painted from the side: it stays level, and gives way to the high sheet as it comes overhead.
        roll = std::atan2(-view.Right.y, view.Up.y);
        tint.a *= 1 - glm::smoothstep(CloudFadeStart, CloudFadeEnd, Normalized(position - view.Eye).y);
    }
    return {position,
            std::max(billboard.Size * Length(right), least),
            Vec3(model[2]) * billboard.Length,
            roll * RadToDeg,
            tint,
            billboard.Additive,
            Speck::FrameOf(billboard.Shape, billboard.Variant)};
}

}  // namespace

SpeckPass::SpeckPass(Device& device) : device_(device), material_(Material::Create("specks", BlendMode::Alpha)) {
    material_->TwoSided = true;
    material_->SetTexture("_MainTex", "world/particles.png");
}

SpeckPass::~SpeckPass() {
    if (laidOut_.valid()) laidOut_.wait();
}

void SpeckPass::Prepare(const View& view, Worker& worker) {
    if (laidOut_.valid()) laidOut_.wait();
    laidOut_ = worker.Run([this, view] { LayOut(view); });
}

void SpeckPass::LayOut(const View& view) {
    stream_.Clear();
    shapes_.clear();
    Gather(view);
    const float largest = LargestAffordable(view);
    for (const Speck& speck : specks_) AddSpeck(speck, view, largest);
    for (const Trail* trail : Trail::Running())
        if (view.HasLayerOf(*trail)) AddTrail(*trail, view);
    std::ranges::stable_sort(shapes_, std::greater(), &Shape::Depth);
    for (const Shape& shape : shapes_) stream_.AddFan(shape.First, shape.Count);
}

void SpeckPass::Draw() {
    laidOut_.get();
    if (shapes_.empty()) return;
    device_.Use(*material_);
    device_.Draw(stream_);
}

void SpeckPass::Gather(const View& view) {
    specks_.clear();
    for (const ParticleSystem* system : ParticleSystem::Running())
        if (view.HasLayerOf(*system)) system->Collect(specks_);
    for (const Billboard* billboard : Billboard::Running())
        if (view.HasLayerOf(*billboard)) specks_.push_back(SpeckOf(*billboard, view));
    std::erase_if(specks_, [&](const Speck& speck) {
        return speck.Tint.a < LeastAlpha || (Screen::Quality == 0 && IsCloud(speck.Frame)) || !(speck.Size > 0) ||
               !view.SeesSphere(speck.Position, (speck.Size + Length(speck.Stretch)) / 2);
    });
}

float SpeckPass::LargestAffordable(const View& view) const {
    std::vector<float> sizes;
    for (const Speck& speck : specks_)
        if (!IsCloud(speck.Frame)) sizes.push_back(ScreenSizeOf(speck, view));
    const auto affordable = [&](float largest) {
        float area = 0;
        for (const float size : sizes) area += size * size * FadeForSize(size, largest);
        return area <= FillBudget[Clamp(Screen::Quality, 0, 2)];
    };
    if (affordable(LargestSpeck)) return LargestSpeck;

    float low = 0, high = LargestSpeck;
    for (int halving = 0; halving < 8; ++halving) {
        const float middle = (low + high) / 2;
        (affordable(middle) ? low : high) = middle;
    }
    return high;
}

void SpeckPass::AddSpeck(const Speck& speck, const View& view, float largest) {
    const float depth = view.DepthOf(speck.Position), screenSize = ScreenSizeOf(speck, view);
    const float width = std::max(speck.Size, ThinnestAt(depth, view));
    const float fade = FadeForSize(screenSize, IsCloud(speck.Frame) ? LargestSpeck : largest) * speck.Size / width;
    if (fade * speck.Tint.a < LeastAlpha) return;

    const Vec3 ray = Normalized(speck.Position - view.Eye), side = Normalized(Cross(speck.Stretch, ray));
    const bool stretched = side != Vec3(0);
    Vec3 across, along;
    if (stretched) {
        across = side * (width / 2);
        along = (speck.Stretch + Cross(ray, side) * width) / 2.0f;
    } else {
        const float cos = std::cos(speck.Angle * DegToRad) * width / 2,
                    sin = std::sin(speck.Angle * DegToRad) * width / 2;
        across = view.Right * cos + view.Up * sin;
        along = view.Up * cos - view.Right * sin;
    }

    std::span<const Vec2> corners = Square;
    if (!stretched && screenSize > OctagonSize) corners = Octagon;
    if (IsCloud(speck.Frame)) corners = CloudOutline;
    const float reach = stretched || IsCloud(speck.Frame) ? 1 : Speck::Reach(speck.Frame);
    const glm::u8vec4 tint = Premultiplied(speck.Tint, fade, speck.Additive);
    shapes_.push_back({depth, stream_.Count(), static_cast<uint32_t>(corners.size())});
    for (const Vec2 corner : corners)
        stream_.Vertices.push_back({speck.Position + (across * corner.x + along * corner.y) * reach,
                                    AtlasUv(speck.Frame, corner * reach), tint});
}

void SpeckPass::AddTrail(const Trail& trail, const View& view) {
    const auto& points = trail.Points();
    const int frame = Speck::FrameOf(ParticleShape::Ribbon, 0);
    Device::Stream::Vertex left{}, right{};
    for (size_t i = 0; i < points.size(); ++i) {
        const Trail::Point& point = points[i];
        const Vec3 before = points[i ? i - 1 : 0].Position, after = points[std::min(i + 1, points.size() - 1)].Position;
        const float life = Clamp01((Time::Now() - point.Born) / trail.Lifetime), depth = view.DepthOf(point.Position);
        const float wanted = trail.Width * trail.WidthOverLife(life), width = std::max(wanted, ThinnestAt(depth, view));
        // The oldest point is clear, so that a young trail does not begin with a square edge.
        const float onScreen = width * view.Zoom / std::max(depth, view.Near);
        const float fade = i > 0 && wanted > 0 ? Clamp01((depth - view.Near) / TrailFadeDepth) *
                                                     FadeForSize(onScreen, WidestTrail) * wanted / width
                                               : 0;
        const glm::u8vec4 tint = Premultiplied(point.Tint * trail.ColorOverLife(life), fade, trail.Additive);
        const Vec3 across = Normalized(Cross(Normalized(after - before), point.Position - view.Eye)) * (width / 2);

        const auto lastLeft = std::exchange(left, {point.Position - across, AtlasUv(frame, {-1, 0}), tint});
        const auto lastRight = std::exchange(right, {point.Position + across, AtlasUv(frame, {1, 0}), tint});
        if (i == 0 || (tint | lastLeft.Tint) == glm::u8vec4(0)) continue;
        if (!view.SeesSphere(point.Position, Distance(point.Position, before) + width)) continue;
        shapes_.push_back({depth, stream_.Count(), 4});
        stream_.Vertices.insert(stream_.Vertices.end(), {lastLeft, left, right, lastRight});
    }
}
