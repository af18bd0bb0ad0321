// The enciphered local copy of the common database. Whatever it holds, the game goes on with a database that loads.
// The first byte tells whether the rest is the stored text or a plain text to encipher first.
#include "FuzzGame.h"
#include "data/Cipher.h"
#include "data/CommonDB.h"
#include "net/StartupData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FuzzGame game;
    const std::string rest(Bytes(data + 1, size - 1));
    static const std::string packaged = CommonDB::PackagedText();
    const std::string loaded = LoadLocalDatabase(data[0] % 2 ? Cipher::Encrypt(rest) : rest, packaged);
    FUZZ_REQUIRE(CommonDB::LoadInfo(loaded) || loaded == packaged);
    CommonDB::LoadInfo(packaged);
    return 0;
}
