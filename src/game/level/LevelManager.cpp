/*
 * Answers questions about the height of ground and sea, finds places on dry land, and dresses the
 * terrains in downloaded pictures. On waking it looks for a large enough file per terrain and has
 * it decoded in the background, unless the loader has already applied it. The height queries build
 * on GroundY, which TerrainY limits to the phase Strike.
 */
#include "game/level/LevelManager.h"

#include "game/GameManager.h"
#include "game/level/TerrainPictures.h"
#include "net/TarvikDebug.h"
#include "platform/core/Mailbox.h"
#include "platform/render/Terrain.h"
#include "platform/services/Files.h"

namespace {

// The search for dry ground goes out in rings.
constexpr float RingSpacing = 25;
constexpr int Rings = 40, PointsPerRing = 24;
constexpr float DryMargin = 1;

}  // namespace

void LevelManager::OnWake() {
    Me = this;
    if (LevelNo < TerrainPictures::FirstLevel) return;
    for (int i = 0; i < std::ssize(MainTerrains); ++i) {
        const std::string name = TerrainPictures::FileName(LevelNo, i);
        if (TerrainPictures::SizeOf(name) <= TerrainPictures::SizeLimit) continue;
        TarvikDebug::Log("Texture Downloaded: " + name);
        // WearsDownload may be shorter than the list of terrains; a terrain without an entry
        // counts as not yet dressed.
        if (i >= std::ssize(WearsDownload) || !WearsDownload[i]) Dress(MainTerrains[i], LevelNo, i);
    }
}

std::optional<CompactImage> LevelManager::ReadDownload(int levelNo, int terrain) {
    if (levelNo < TerrainPictures::FirstLevel) return std::nullopt;
    const std::string name = TerrainPictures::FileName(levelNo, terrain);
    if (TerrainPictures::SizeOf(name) <= TerrainPictures::SizeLimit) return std::nullopt;
    return CompactImage::DecodeJpeg(Files::Read(name).value_or(""));
}

void LevelManager::Dress(Handle<Terrain> terrain, int levelNo, int index) {
    // Carries the result from the background job to the second callback, and lives as long as
    // either of them holds it.
    const auto image = std::make_shared<std::optional<CompactImage>>();
    Mailbox::RunInBackground(
        [image, levelNo, index] { *image = ReadDownload(levelNo, index); },
        [image, terrain, levelNo, index] {
            if (!*image) return TarvikDebug::LogError(TerrainPictures::FileName(levelNo, index) + " is not a picture");
            // The level may have been left while the picture was decoded, so the terrain is
            // checked before use.
            if (terrain) SetTerrainSplatMap(*terrain, std::make_shared<Texture>(std::move(**image)));
        });
}

float LevelManager::TerrainY(Vec3 position) const {
    return GameManager::GameMode == GameMODE::Strike ? GroundY(position) : 0;
}

float LevelManager::GroundY(Vec3 position) const {
    // The first terrain whose rectangle holds the point decides. With its base at -5 and a sampled
    // height of 8 the ground is at 3, but a sea level of 4 raises the answer to 4.
    for (const auto& terrain : MainTerrains) {
        const Vec3 low = terrain->GetTransform().Position(), high = low + terrain->Data->Size;
        if (Rect{{low.x, low.z}, {high.x, high.z}}.Contains({position.x, position.z}))
            return std::max(low.y + terrain->SampleHeight(position), SeaLevel.value_or(low.y));
    }
    return 0;
}

Vec3 LevelManager::ClearOfGround(Vec3 point, float clearance) const {
    return {point.x, std::max(point.y, GroundY(point) + clearance), point.z};
}

Vec3 LevelManager::OnDryGround(Vec3 position) const {
    // Ring 0 is the position itself, and later rings are 25 units further out each, up to 975, so
    // the first hit lies on the nearest ring that has one.
    for (int ring = 0; ring < Rings; ++ring) {
        for (int i = 0; i < PointsPerRing; ++i) {
            Vec3 point = position + AngleAxis(360.0f * static_cast<float>(i) / PointsPerRing, WorldUp) * WorldForward *
                                        (RingSpacing * static_cast<float>(ring));
            point.y = TerrainY(point);
            const bool inside = std::max(std::abs(point.x), std::abs(point.z)) <= TerrainSize;
            // Over water TerrainY returns the sea level itself, so a point passes only where land
            // rises more than 1 above it. A level without a sea takes the first point inside the
            // area.
            if (inside && (!SeaLevel || point.y > *SeaLevel + DryMargin)) return point;
        }
    }
    return {position.x, TerrainY(position), position.z};
}

void LevelManager::SetTerrainSplatMap(Terrain& terrain, const TexturePtr& texture) {
    for (TerrainLayer& layer : terrain.Data->Layers) layer.Picture = texture;
}
