/*
 * Wraps OpenSSL's random source, key derivation, comparison and Base64 coder so that they work on
 * strings of bytes. The functions that produce bytes size their string first and let the library
 * write straight into it. They share no state, and a failure that the library reports becomes an
 * exception.
 */
#include "platform/services/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <stdexcept>

namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
int Size(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

std::string Crypto::RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), Size(bytes)) != 1) throw std::runtime_error("the secure random source failed");
    return bytes;
}

std::string Crypto::Pbkdf2(std::string_view password, std::string_view salt, int iterations, size_t length) {
    std::string key(length, '\0');
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), Size(password), Bytes(salt), Size(salt), iterations, Size(key),
                               Bytes(key)) != 1)
        throw std::runtime_error("cannot derive the key");
    return key;
}

bool Crypto::SecretsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Crypto::ToBase64(std::string_view bytes) {
    // Three bytes, or a last part of three, become four characters, and the library adds a NUL,
    // which needs one more. For 4 bytes that is (4 + 2) / 3 * 4 + 1 = 9, of which the resize keeps
    // 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), Size(bytes)));
    return text;
}

std::string Crypto::FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](unsigned char c) { return std::isspace(c); });

    // The library reads "=" as a zero digit wherever it stands, so the padding is checked here.
    const size_t padding = packed.size() - std::min(packed.find('='), packed.size());
    // From the first "=" on there may be nothing else, and at most two: "QQ==" gives 2 and passes,
    // "Q=Q=" gives 3 and is refused.
    const bool padded = padding <= 2 && packed.ends_with(std::string(padding, '='));
    std::string bytes(packed.size() / 4 * 3, '\0');
    if (packed.size() % 4 != 0 || !padded || EVP_DecodeBlock(Bytes(bytes), Bytes(packed), Size(packed)) != Size(bytes))
        throw std::runtime_error("the text is not Base64");
    // The library turns padding into zero bytes, so "QQ==" decodes to 3 bytes, of which 3 - 2 = 1
    // is real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}
