// The events of a match server, each through the handler that the game registers for it. The first line names the
// event; the rest is its JSON.
#include "FuzzGame.h"
#include "QuietManagers.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "net/RealtimeManager.h"
#include "platform/core/Object.h"
#include "platform/services/socketio/SocketIOClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = Bytes(data, size);
    const size_t end = input.find('\n');
    if (end == std::string_view::npos) return 0;
    FuzzGame game;
    Object& managers = QuietManagers();
    RealtimeManager::Me = managers.Add<RealtimeManager>();
    RealtimeManager::socketIO = managers.Add<SocketIOClient>();
    GameClient::SetMainId("me");

    RealtimeManager::OnEvent(std::string(input.substr(0, end)), std::string(input.substr(end + 1)));
    // A host looks for opponents, and announces the match once the server has named none.
    for (int answered = 0; answered < 4 && !PacketManager::PacketQueue.empty(); ++answered) {
        const auto packet = PacketManager::PacketQueue.front();
        PacketManager::PacketQueue.pop_front();
        if (packet->Callback) packet->Callback(std::nullopt);
    }
    return 0;
}
