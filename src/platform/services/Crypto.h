#pragma once

#include <string>
#include <string_view>

/// Cryptographic primitives over strings of bytes. Malformed input throws `std::runtime_error`. Any thread may call.
class Crypto {
public:
    /// Bytes in a key, an initialisation vector and a block of the cipher.
    static constexpr size_t BlockSize = 32;

    /// From the system's secure source.
    static std::string RandomBytes(size_t count);
    /// PBKDF2 with HMAC-SHA1.
    static std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, size_t length);
    /// Takes the same time wherever the two differ.
    static bool SecretsEqual(std::string_view a, std::string_view b);

    /// Rijndael with a 256-bit block and key, in CBC mode with PKCS #7 padding.
    static std::string EncryptRijndael256(std::string_view plain, std::string_view key, std::string_view iv);
    static std::string DecryptRijndael256(std::string_view body, std::string_view key, std::string_view iv);

    static std::string ToBase64(std::string_view bytes);
    /// White space is skipped.
    static std::string FromBase64(std::string_view text);
};
