#include "platform/render/passes/LandPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "platform/core/Screen.h"
#include "platform/render/Environment.h"
#include "platform/render/Water.h"

namespace {

// For each quality level.
constexpr float GrainRange[] = {130, 280, 420};
constexpr float LandDetail[] = {0.7f, 1, 1};
constexpr float PropReach[] = {0.5f, 1, 1.3f};
constexpr float FarthestProp = 450;
/// How far above the land the eye must be for the land to hide the sea.
constexpr float EyeClearance = 0.5f;

constexpr int PropFrames = 4;
/// A prop's triangle is this much taller than the prop, and this much of it is sunk into the ground.
constexpr float PropMargin = 1.6f, PropFoot = 0.04f;

int QualityIndex() { return Clamp(Screen::Quality, 0, 2); }

float SeaLevel() {
    return Water::Running().empty() ? std::numeric_limits<float>::lowest()
                                    : Water::Running()[0]->GetTransform().Position().y;
}

float FlatDistance(Vec3 point, Vec3 center, Vec3 halfSize) {
    const Vec3 gap = glm::max(glm::abs(point - center) - halfSize, 0.0f);
    return Length(Vec2(gap.x, gap.z));
}

/// The corners of the terrain and of those of its copies that come within `range` of the eye.
std::vector<Vec3> OriginsNear(const Terrain& terrain, Vec3 eye, float range) {
    const Vec3 home = terrain.GetTransform().Position(), half = terrain.Data->Size / 2.0f;
    const float period = terrain.RepeatEvery;
    const Vec3 nearest = period > 0 ? home + glm::round((eye - home - half) / period) * Vec3(period, 0, period) : home;
    std::vector<Vec3> origins;
    for (const float z : {0.0f, -1.0f, 1.0f}) {
        for (const float x : {0.0f, -1.0f, 1.0f}) {
            const Vec3 origin = nearest + Vec3(x, 0, z) * period;
            if (FlatDistance(eye, origin + half, half) < range) origins.push_back(origin);
            if (period <= 0) return origins;
        }
    }
    return origins;
}

Vec4 TilingOf(const TerrainLayer& layer) { return {1.0f / layer.TileSize, layer.TileOffset / layer.TileSize}; }

}  // namespace

std::vector<Terrain*> LandPass::TerrainsIn(const View& view) {
    std::vector<Terrain*> terrains;
    for (Terrain* terrain : Terrain::Running()) {
        if (!view.HasLayerOf(*terrain) || terrain->Data->Cells == 0) continue;
        if (!terrain->mesh_ || !terrain->mesh_->IsOf(*terrain->Data))
            terrain->mesh_ =
                std::make_shared<TerrainMesh>(terrain->Data, SeaLevel() - terrain->GetTransform().Position().y);
        terrains.push_back(terrain);
    }
    std::ranges::sort(terrains, {}, [&](const Terrain* terrain) {
        return SqrLength(terrain->GetTransform().Position() + terrain->Data->Size / 2.0f - view.Eye);
    });
    return terrains;
}

void LandPass::Prepare(const View& view, Worker& worker) {
    Settle();
    // Meshes are made here, so that they stay put while the worker cuts them.
    const std::vector<Terrain*> terrains = TerrainsIn(view);
    cuts_.resize(terrains.size());
    for (size_t i = 0; i < terrains.size(); ++i) {
        TerrainMesh::Result& ground = cuts_[i].Ground;
        cuts_[i].Land = terrains[i];
        ground.Vertices.clear(), ground.Close.clear(), ground.Distant.clear();
    }
    props_.Clear();
    propAtlas_ = nullptr;
    PlanPieces(view);
    eyeAboveLand_ = false;
    groundCut_ = worker.Run([this] { CutPieces(); });
    propsLaidOut_ = worker.Run([this, view] { LayOutProps(view); });
}

void LandPass::PlanPieces(const View& view) {
    const float range = std::min(view.Far, Environment::Current().Visibility);
    const float sharpness = LandDetail[QualityIndex()] * view.Zoom * static_cast<float>(Screen::Height());
    piecesUsed_ = 0;
    for (size_t i = 0; i < cuts_.size(); ++i) {
        Cut& cut = cuts_[i];
        const Terrain& terrain = *cut.Land;
        cut.GrainRange =
            terrain.Data->Grain.Picture ? std::min(terrain.BasemapDistance, GrainRange[QualityIndex()]) : 0;
        const TerrainMesh::Request request{{},
                                           sharpness / std::max(terrain.HeightmapPixelError, 1.0f),
                                           1 << terrain.HeightmapMaximumLOD,
                                           range,
                                           cut.GrainRange};
        for (const Vec3 origin : OriginsNear(terrain, view.Eye, range)) {
            for (const TerrainMesh::Half half : {TerrainMesh::Half::Nearer, TerrainMesh::Half::Farther}) {
                if (piecesUsed_ == pieces_.size()) pieces_.emplace_back();
                Piece& piece = pieces_[piecesUsed_++];
                piece.Cut = i, piece.Request = request, piece.Request.Origin = origin, piece.Half = half;
                piece.Ground.Vertices.clear(), piece.Ground.Close.clear(), piece.Ground.Distant.clear();
                piece.Ground.Lowest.clear();
            }
        }
    }
    cutView_.emplace(view);
    nextPiece_ = 0;
}

void LandPass::CutPieces() {
    for (size_t i; (i = nextPiece_.fetch_add(1)) < piecesUsed_;) {
        Piece& piece = pieces_[i];
        cuts_[piece.Cut].Land->mesh_->Build(*cutView_, piece.Request, piece.Half, piece.Ground);
    }
}

void LandPass::DrawGround() {
    // What the worker has not begun yet is cut here, rather than waited for.
    CutPieces();
    groundCut_.get();
    eyeAboveLand_ = EyeIsAboveLand();
    // The pieces of a terrain are joined in the order in which they were planned, which keeps near triangles first.
    for (const Piece& piece : std::span(pieces_).first(piecesUsed_)) {
        TerrainMesh::Result& ground = cuts_[piece.Cut].Ground;
        const auto offset = static_cast<uint32_t>(ground.Vertices.size());
        ground.Vertices.insert(ground.Vertices.end(), piece.Ground.Vertices.begin(), piece.Ground.Vertices.end());
        for (const auto& [to, from] :
             {std::pair{&ground.Close, &piece.Ground.Close}, {&ground.Distant, &piece.Ground.Distant}})
            for (const uint32_t index : *from) to->push_back(index + offset);
    }
    for (const Cut& cut : cuts_) {
        const TerrainData& data = *cut.Land->Data;
        Material material;
        if (!data.Layers.empty())
            material.SetTexture("_MainTex", data.Layers[0].Picture).SetColor("_Tiling", TilingOf(data.Layers[0]));
        material.SetTexture("_Grain", data.Grain.Picture).SetColor("_GrainTiling", TilingOf(data.Grain));
        material.SetFloat("_GrainRange", std::max(cut.GrainRange, 1.0f));
        device_.Upload(cut.Ground.Vertices);
        for (const auto& [shader, triangles] :
             {std::pair{"land_close", &cut.Ground.Close}, {"land", &cut.Ground.Distant}}) {
            // An unseen terrain is bound all the same, so that its picture is not first uploaded in the middle of a
            // turn.
            material.Shader = shader;
            device_.Use(material);
            device_.DrawUploaded(*triangles);
        }
    }
}

Rect LandPass::FieldOf(const Piece& piece) const {
    const Vec2 corner(piece.Request.Origin.x, piece.Request.Origin.z);
    const Vec3 size = cuts_[piece.Cut].Land->Data->Size;
    return {corner, corner + Vec2(size.x, size.z)};
}

bool LandPass::EyeIsAboveLand() const {
    const Vec2 eye(cutView_->Eye.x, cutView_->Eye.z);
    for (const Piece& piece : std::span(pieces_).first(piecesUsed_)) {
        const Rect field = FieldOf(piece);
        if (!field.Contains(eye)) continue;
        const TerrainData& data = *cuts_[piece.Cut].Land->Data;
        const Vec2 local = (eye - field.Min) / field.Size() * static_cast<float>(data.Cells);
        // Close to the eye the land is cut as finely as it may be, so none of it there rises above the samples around.
        const int reach = piece.Request.FinestStep;
        float highest = 0;
        for (int row = -reach; row <= reach + 1; ++row)
            for (int column = -reach; column <= reach + 1; ++column)
                highest = std::max(highest, data.HeightOf(Clamp(static_cast<int>(local.x) + column, 0, data.Cells),
                                                          Clamp(static_cast<int>(local.y) + row, 0, data.Cells)));
        if (cutView_->Eye.y <= piece.Request.Origin.y + highest + EyeClearance) return false;
    }
    return true;
}

bool LandPass::Hides(const Rect& area, float height, float reach) const {
    constexpr int Side = TerrainMesh::CoverSide;
    // From inside a hill the land's faces are turned away, and the sea beneath shows through it.
    if (!eyeAboveLand_) return false;
    // The area may reach across several copies of the terrains, which lie side by side without overlapping; then
    // together they hold it when the parts that they hold add up to it.
    std::array<Rect, 8> fields;
    size_t fieldsSeen = 0;
    float held = 0;
    for (size_t i = 0; i + 1 < piecesUsed_; ++i) {
        const Piece &piece = pieces_[i], &twin = pieces_[i + 1];
        if (piece.Half != TerrainMesh::Half::Nearer || twin.Request.Origin != piece.Request.Origin) continue;
        const Rect field = FieldOf(piece), part = field.Intersection(area);
        if (part.Empty()) continue;
        if (reach > piece.Request.Range) return false;
        if (fieldsSeen == fields.size()) return false;
        for (const Rect& other : std::span(fields).first(fieldsSeen))
            if (!other.Intersection(field).Empty()) return false;
        fields[fieldsSeen++] = field;
        // Land was cut in a square, or left out under the sea, wherever the two halves' triangles reached.
        const auto square = [&](Vec2 point) {
            return glm::clamp(glm::ivec2((point - field.Min) / field.Size() * float{Side}), 0, Side - 1);
        };
        const glm::ivec2 from = square(part.Min), to = square(part.Max);
        for (int z = from.y; z <= to.y; ++z) {
            for (int x = from.x; x <= to.x; ++x) {
                const float lowest = std::min(piece.Ground.Lowest[z * Side + x], twin.Ground.Lowest[z * Side + x]);
                if (!(lowest > height) || std::isinf(lowest)) return false;
            }
        }
        held += part.Size().x * part.Size().y;
    }
    return held >= area.Size().x * area.Size().y * 0.9999f;
}

void LandPass::LayOutProps(const View& view) {
    struct Visible {
        const TerrainMesh::Plot* Plot;
        const Terrain* Land;
        Vec3 Origin;
        float Range, Away;
    };
    std::vector<Visible> plots;
    for (const Cut& cut : cuts_) {
        const Terrain& terrain = *cut.Land;
        const float range = std::min(terrain.TreeDistance, FarthestProp) * PropReach[QualityIndex()];
        for (const Vec3 origin : OriginsNear(terrain, view.Eye, range)) {
            for (const TerrainMesh::Plot& plot : terrain.mesh_->Plots()) {
                const Vec3 center = origin + plot.Center;
                if (FlatDistance(view.Eye, center, plot.HalfSize) < range && view.SeesBox(center, plot.HalfSize))
                    plots.push_back({&plot, &terrain, origin, range, SqrLength(center - view.Eye)});
            }
        }
    }
    if (plots.empty()) return;

    std::ranges::sort(plots, std::greater(), &Visible::Away);
    for (const Visible& visible : plots) AddProps(*visible.Plot, visible.Origin, visible.Range, *visible.Land, view);
    propAtlas_ = plots[0].Land->Data->PropAtlas;
}

void LandPass::DrawProps() {
    propsLaidOut_.get();
    if (props_.Indices.empty()) return;
    const MaterialPtr material = Material::Create("props", BlendMode::Alpha);
    material->TwoSided = true;
    material->SetTexture("_MainTex", propAtlas_);
    device_.Use(*material);
    device_.Draw(props_);
}

void LandPass::Settle() {
    for (std::future<void>* job : {&groundCut_, &propsLaidOut_})
        if (job->valid()) job->wait();
}

void LandPass::AddProps(const TerrainMesh::Plot& plot, Vec3 origin, float range, const Terrain& terrain,
                        const View& view) {
    // Props stand upright, but lean back from an eye above them so that they do not thin to a line.
    const Vec3 ray = Normalized(origin + plot.Center - view.Eye);
    const Vec3 level =
        Normalized(Vec3(ray.x, 0, ray.z) + Vec3(view.Forward.x + view.Up.x, 0, view.Forward.z + view.Up.z) * 0.3f);
    const Vec3 across = Cross(WorldUp, level) * (PropMargin / 2),
               up = Normalized(WorldUp - level * ray.y * 0.8f) * PropMargin;

    const auto count =
        static_cast<size_t>(Clamp01(terrain.DetailObjectDensity) * static_cast<float>(plot.Props.size()));
    const float fadeLength = std::max(terrain.TreeCrossFadeLength, 1.0f);
    for (const TerrainProp* prop : std::span(plot.Props).first(count)) {
        const Vec3 foot = origin + prop->Position;
        const float fade = Clamp01((range - Distance(foot, view.Eye)) / fadeLength);
        if (fade == 0) continue;
        const glm::u8vec4 tint(prop->Tint.r, prop->Tint.g, prop->Tint.b, fade * 255);
        const Vec3 base = foot - up * (prop->Height * PropFoot);
        const float left = static_cast<float>(prop->Tint.a) / PropFrames, width = 1.0f / PropFrames;
        const uint32_t first = props_.Count();
        props_.Vertices.push_back({base - across * prop->Height, {left, 1}, tint});
        props_.Vertices.push_back({base + up * prop->Height, {left + width / 2, 0}, tint});
        props_.Vertices.push_back({base + across * prop->Height, {left + width, 1}, tint});
        props_.AddFan(first, 3);
    }
}
