#pragma once

#include <string>
#include <string_view>

/// Enciphers what the game stores: Base64 of a salt, an initialisation vector and a Rijndael-256 CBC body.
class Cipher {
public:
    static constexpr int Keysize = 256;  ///< bits, of the key and of a block
    static constexpr int DerivationIterations = 1000;

    static std::string Encrypt(std::string_view plainText) { return Encrypt(plainText, PassPhrase()); }
    /// Throws on a malformed text, and as a rule on one made with another pass phrase.
    static std::string Decrypt(std::string_view cipherText) { return Decrypt(cipherText, PassPhrase()); }
    /// That of the server manager; throws when there is none.
    static std::string PassPhrase();

    // For the game server, which has no scene.
    static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
    static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

    static std::string Generate256BitsOfRandomEntropy();
};
