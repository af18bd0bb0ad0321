// The game root's third job: fetching the finer terrain pictures, one in each run.

#include "game/GameManager.h"
#include "game/level/TerrainPictures.h"
#include "net/ServerManager.h"
#include "net/TarvikDebug.h"
#include "platform/core/Mailbox.h"
#include "platform/core/Text.h"
#include "platform/render/Image.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"

namespace {

/// Nothing waits for the picture, so a slow line may take as long as it likes: a day, in seconds.
constexpr float Patience = 86400;

std::optional<std::string> FirstWantedFile() {
    for (int level = TerrainPictures::FirstLevel; level <= TerrainPictures::LastLevel; ++level) {
        for (int terrain = 0; terrain < TerrainPictures::PerLevel; ++terrain) {
            const std::string name = TerrainPictures::FileName(level, terrain);
            if (TerrainPictures::SizeOf(name) < TerrainPictures::SizeLimit) return name;
        }
    }
    return std::nullopt;
}

void StoreInBackground(const std::string& name, std::string reply) {
    const auto jpeg = std::make_shared<std::string>();
    Mailbox::RunInBackground(
        [jpeg, reply = std::move(reply)] {
            if (const auto image = Image::Decode(reply)) *jpeg = image->EncodeJpeg();
        },
        [jpeg, name] {
            if (jpeg->empty()) return TarvikDebug::LogError("The download of " + name + " is not a picture");
            Files::Write(name, std::move(*jpeg));
        });
}

}  // namespace

Sequence GameManager::LoadTerrainTexture() {
    const std::optional<std::string> name = FirstWantedFile();
    if (!name) {
        // The caller has stored the handle by the next frame.
        co_await NextFrame();
        coLoadTex.reset();
        co_return;
    }

    const std::string url =
        Format("http://{0}/api/{1}/files/{2}?p={3}", ServerManager::IPAddress, ToLower(ServerManager::ProjectName),
               ReplaceAll(*name, ".dat", ".jpg"), ServerManager::PortNo);
    TarvikDebug::Log("Start Download Texture: " + url);
    const auto call = Http::Send({url, Patience});
    while (!call->IsDone) co_await NextFrame();

    if (!call->Response.Ok()) {
        TarvikDebug::LogError("The download of " + *name + " failed: " + call->Response.Error);
        co_return;
    }
    TarvikDebug::Log("Texture Downloaded: " + *name);
    StoreInBackground(*name, std::move(call->Response.Body));
}
