// The server's protocol, in-process on a fresh data folder. Each request takes two lines: the method and the path
// ("PUT client_id/ID"), then the body. A request is answered or refused; nothing else may escape.
#include "Api.h"
#include "FuzzGame.h"
#include "Refusal.h"
#include "platform/core/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzGame* game = new FuzzGame;  // the common database, which the server only reads
    (void)game;
    const TempFolder folder;
    Api api(folder.Path());
    std::string_view input = Bytes(data, size);
    const auto line = [&input] {
        const std::string_view taken = input.substr(0, input.find('\n'));
        input.remove_prefix(std::min(input.size(), taken.size() + 1));
        return std::string(taken);
    };
    for (int requests = 0; !input.empty() && requests < 8; ++requests) {
        const std::string head = line(), body = line();
        const size_t space = head.find(' ');
        if (space == std::string::npos) continue;
        try {
            api.Answer({head.substr(0, space), Split(head.substr(space + 1), '/'), body, "127.0.0.1"});
        } catch (const Refusal&) {
        }
    }
    return 0;
}
