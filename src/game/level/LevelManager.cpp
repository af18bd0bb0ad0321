#include "game/level/LevelManager.h"

#include "game/GameManager.h"
#include "platform/render/Terrain.h"

void LevelManager::OnWake() { Me = this; }

float LevelManager::TerrainY(Vec3 position) const {
    if (GameManager::GameMode != GameMODE::Strike) return 0;
    for (const auto& terrain : MainTerrains) {
        const Vec3 low = terrain->GetTransform().Position(), high = low + terrain->Data->Size;
        if (Rect{{low.x, low.z}, {high.x, high.z}}.Contains({position.x, position.z}))
            return low.y + terrain->SampleHeight(position);
    }
    return 0;
}

void LevelManager::SetTerrainSplatMap(Terrain& terrain, const TexturePtr& texture) {
    for (TerrainLayer& layer : terrain.Data->Layers) layer.Picture = texture;
}
