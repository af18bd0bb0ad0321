#include "game/level/LevelManager.h"

#include "game/GameManager.h"
#include "game/level/TerrainPictures.h"
#include "net/TarvikDebug.h"
#include "platform/core/Mailbox.h"
#include "platform/render/Terrain.h"
#include "platform/services/Files.h"

void LevelManager::OnWake() {
    Me = this;
    if (LevelNo < TerrainPictures::FirstLevel) return;
    for (int i = 0; i < std::ssize(MainTerrains); ++i) {
        const std::string name = TerrainPictures::FileName(LevelNo, i);
        if (TerrainPictures::SizeOf(name) > TerrainPictures::SizeLimit) Dress(MainTerrains[i], name);
    }
}

void LevelManager::Dress(Handle<Terrain> terrain, const std::string& fileName) {
    TarvikDebug::Log("Texture Downloaded: " + fileName);
    const auto image = std::make_shared<std::optional<Image>>();
    Mailbox::RunInBackground(
        [image, fileName] { *image = Image::Decode(Files::Read(fileName).value_or("")); },
        [image, fileName, terrain] {
            if (!*image) return TarvikDebug::LogError(fileName + " is not a picture");
            if (terrain)
                SetTerrainSplatMap(*terrain,
                                   std::make_shared<Texture>(std::move(**image), Texture::Options{.Mipmaps = true}));
        });
}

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
