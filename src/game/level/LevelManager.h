#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/render/CompactImage.h"

class Terrain;
class Texture;

/// A level's limits, its music and its ground.
class LevelManager : public Component {
public:
    static inline Handle<LevelManager> Me;

    int LevelNo = 2;
    float TerrainSize = 1000;  ///< half the width of the play area
    float MaxAltitude = 100;
    float MinAltitude = 0;  ///< the height at which teams start
    std::optional<float> SeaLevel;
    AudioClip BackgroundMusicClip;
    std::vector<Handle<Terrain>> MainTerrains;
    /// By terrain: the loader has already given it its downloaded picture, so waking need not decode it again.
    std::vector<bool> WearsDownload;

    /// The height of the ground or the sea under a point: 0 outside every terrain, and outside the phase Strike.
    float TerrainY(Vec3 position) const;
    /// The same in every phase, for what only looks at the land, such as a camera.
    float GroundY(Vec3 position) const;
    /// The point, raised where it is less than `clearance` above the ground or the sea: a camera there shows the land
    /// from above.
    Vec3 ClearOfGround(Vec3 point, float clearance) const;
    /// The point on the ground below, or on a near shore of the play area when that is water. Far from land it is on
    /// the sea.
    Vec3 OnDryGround(Vec3 position) const;
    /// The nearest point over the play area, at the same height.
    Vec3 ClampToArea(Vec3 point) const {
        return {Clamp(point.x, -TerrainSize, TerrainSize), point.y, Clamp(point.z, -TerrainSize, TerrainSize)};
    }
    /// Gives every layer of the terrain that picture.
    static void SetTerrainSplatMap(Terrain& terrain, const std::shared_ptr<Texture>& texture);
    /// The downloaded picture of a level's terrain, decoded: nothing when that level takes none, the file is too small
    /// to be used, or it is not a picture. Any thread may call. A loader that decodes this in place of the level's own
    /// picture keeps only one of them in memory, and the ground is never bare.
    static std::optional<CompactImage> ReadDownload(int levelNo, int terrain);

private:
    void OnWake() override;
    /// Decodes a downloaded picture in the background, and lays it over the terrain when that is done.
    static void Dress(Handle<Terrain> terrain, int levelNo, int index);
};
