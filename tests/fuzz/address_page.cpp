// The address page, which names the game server in a cipher text. The first byte tells whether the rest is that text
// or a plain text to encipher first, so that the fuzzer also reaches what lies behind the cipher.
#include "FuzzGame.h"
#include "data/Cipher.h"
#include "net/StartupData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static FuzzGame* game = new FuzzGame;  // only the cipher's pass phrase is needed, and it does not change
    (void)game;
    const std::string rest(Bytes(data + 1, size - 1));
    const std::string page = data[0] % 2 ? Cipher::Encrypt(rest) : rest;
    const auto host = HostIn(page);
    if (!host) return 0;
    FUZZ_REQUIRE(IsHostName(*host));
    FUZZ_REQUIRE(HostIn(Cipher::Encrypt(*host)) == host);
    return 0;
}
