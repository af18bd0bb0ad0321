// Invite and restore codes as players type them. A code that reads as a client number is exactly the code of that
// number, and a restore code that reads is the one the server would issue for that account and password.
#include "GameOnDisk.h"
#include "data/GameClient.h"
#include "platform/core/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = TextOf(data, size);
    const int number = GameClient::InvID2ClientNo(text);
    if (number < -1) __builtin_trap();
    if (number >= 0 && GameClient::ClientNoToInvID(number) != ToLower(text)) __builtin_trap();

    if (const auto code = GameClient::ReadRestoreCode(text)) {
        if (code->Number < 0 || code->Password < 0) __builtin_trap();
        const std::string issued = Format("{0}-{1}", GameClient::ClientNoToInvID(code->Number), code->Password);
        if (GameClient::ReadRestoreCode(issued) != code) __builtin_trap();
        // Nothing that was typed is left out: the invite code and every digit after the dash count.
        const std::string typed = Trim(text);
        const size_t dash = typed.find('-');
        if (dash == std::string::npos || GameClient::InvID2ClientNo(Trim(typed.substr(0, dash))) != code->Number)
            __builtin_trap();
        std::string password = Trim(typed.substr(dash + 1));
        password.erase(0, std::min(password.find_first_not_of('0'), password.size() - 1));
        if (password != std::to_string(code->Password)) __builtin_trap();
    }
    return 0;
}
