/*
 * Turns plain text into Base64 of salt, vector and body, and back again, with the key derived from
 * the pass phrase and the message's own salt. Encrypt and Decrypt share one layout, so a change to
 * its order or sizes must be made in both, and texts stored before it no longer open.
 */
#include "data/Cipher.h"

#include <stdexcept>

#include "net/ServerManager.h"
#include "platform/services/Crypto.h"

namespace {

// 256 bits / 8 = 32 bytes, the length of key, salt and vector alike.
constexpr size_t KeyBytes = Cipher::Keysize / 8;

std::string DeriveKey(std::string_view passPhrase, std::string_view salt) {
    return Crypto::Pbkdf2(passPhrase, salt, Cipher::DerivationIterations, KeyBytes);
}

}  // namespace

std::string Cipher::PassPhrase() {
    if (!ServerManager::Me) throw std::logic_error("There is no pass phrase before the server manager wakes");
    return ServerManager::Me->CipherPassword;
}

std::string Cipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    const std::string salt = Generate256BitsOfRandomEntropy(), iv = Generate256BitsOfRandomEntropy();
    return Crypto::ToBase64(salt + iv + Crypto::EncryptRijndael256(plainText, DeriveKey(passPhrase, salt), iv));
}

std::string Cipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    const std::string bytes = Crypto::FromBase64(cipherText);
    // The header takes 2 * 32 = 64 bytes. A text of 40 would otherwise yield a vector of 8.
    if (bytes.size() < 2 * KeyBytes) throw std::runtime_error("The cipher text is shorter than its header");
    const std::string_view all = bytes, salt = all.substr(0, KeyBytes), iv = all.substr(KeyBytes, KeyBytes);
    return Crypto::DecryptRijndael256(all.substr(2 * KeyBytes), DeriveKey(passPhrase, salt), iv);
}

std::string Cipher::Generate256BitsOfRandomEntropy() { return Crypto::RandomBytes(KeyBytes); }
