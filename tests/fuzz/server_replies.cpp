// Every reply of the game server. The first byte picks the request, the rest is the body of the answer; the game's
// own handler of that request takes it, and so do the handlers of whatever requests it queues in turn.
#include "FuzzGame.h"
#include "QuietManagers.h"
#include "data/GameClient.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "platform/core/Object.h"

namespace {

const std::function<void()> Requests[] = {
    [] { PacketManager::Ping([](bool) {}); },
    [] { PacketManager::ClientNew({}); },
    [] { PacketManager::ClientUpdate(); },
    [] { PacketManager::ClientLaterUpdate(); },
    [] { PacketManager::ClientRestore(4711, 1234); },
    [] { PacketManager::ClientLoad("someone", std::make_shared<GameClient>(), {}); },
    [] { PacketManager::FindOpponents(100, 8, [](const auto&) {}); },
    [] {
        PacketManager::ClientMultiLoad({"a", "b"}, "name score fighter_id", "score", -1, [](const auto&) {});
    },
    [] { PacketManager::LeaderBoard(0, {}); },
    [] { PacketManager::LeaderBoard(1, {}); },
    [] { PacketManager::ShopGiftRedeem("gift"); },
    [] { PacketManager::ShopInvRedeem(4711); },
    [] { PacketManager::EventLoad(); },
    [] { PacketManager::ClientChangeName("Pilot"); },
    [] { PacketManager::MissionStart(); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FuzzGame game;
    QuietManagers();
    GameManager::Client->gold = 10'000;

    Requests[data[0] % std::size(Requests)]();
    const std::string reply(Bytes(data + 1, size - 1));
    for (int answered = 0; answered < 16 && !PacketManager::PacketQueue.empty(); ++answered) {
        const auto packet = PacketManager::PacketQueue.front();
        PacketManager::PacketQueue.pop_front();
        if (!packet->Callback) continue;
        try {
            packet->Callback(reply);
        } catch (const std::exception&) {
            // The request layer logs a handler's exception and goes on; the state it leaves is checked below.
        }
    }
    GameManager::Client->SaveToPrefs();
    return 0;
}
