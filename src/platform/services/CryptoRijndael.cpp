// No maintained library has Rijndael's 256-bit block, so the cipher is written out here.
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "platform/services/Crypto.h"

namespace {

// Eight columns of four bytes make up the 32-byte block. The key is just as long, so a round key
// is a `Block` too.
constexpr int Columns = 8;
constexpr int Rounds = 14;
/// How many columns each of the four rows moves in a round.
constexpr int RowShift[4] = {0, 1, 3, 4};

/// One word to a column, with row 0 in the lowest byte.
using Block = std::array<uint32_t, Columns>;
using Box = std::array<uint8_t, 256>;
using Schedule = std::array<Block, Rounds + 1>;

/// Multiplies each of the four bytes by x in GF(2^8).
constexpr uint32_t TimesX(uint32_t word) { return ((word & 0x7F7F7F7F) << 1) ^ (((word >> 7) & 0x01010101) * 0x1B); }

/// The field inverse of each byte, followed by the cipher's affine map.
constexpr Box MakeSubstitution() {
    std::array<uint8_t, 255> powers{1};  // of the generator x + 1
    // Multiplying by x + 1 adds a value to its own product with x, and addition is XOR: 1, 3, 5,
    // 15 and so on, through all 255 nonzero bytes.
    for (int i = 1; i < 255; ++i) powers[i] = static_cast<uint8_t>(powers[i - 1] ^ TimesX(powers[i - 1]));
    // Zero has no inverse and counts as its own, which leaves just the constant of the affine map.
    // The loop below meets nonzero bytes only.
    Box box{0x63};
    for (int i = 0; i < 255; ++i) {
        // The powers i and 255 - i multiply to power 255, which is 1 again, so they are inverses.
        // The remainder sends i = 0 back to power 0, as 1 is its own inverse.
        const uint8_t q = powers[(255 - i) % 255];
        box[powers[i]] = q ^ std::rotl(q, 1) ^ std::rotl(q, 2) ^ std::rotl(q, 3) ^ std::rotl(q, 4) ^ 0x63;
    }
    return box;
}

constexpr Box Invert(const Box& box) {
    Box inverse{};
    for (int i = 0; i < 256; ++i) inverse[box[i]] = static_cast<uint8_t>(i);
    return inverse;
}

constexpr Box Substitution = MakeSubstitution();
constexpr Box InverseSubstitution = Invert(Substitution);

/// One row of a column, substituted and left in its place.
uint32_t Substitute(const Box& box, uint32_t column, int row) {
    return uint32_t{box[(column >> (8 * row)) & 255]} << (8 * row);
}

uint32_t SubstituteWord(uint32_t word) {
    uint32_t result = 0;
    for (int row = 0; row < 4; ++row) result |= Substitute(Substitution, word, row);
    return result;
}

/// `direction` is 1 to encipher and -1 to decipher.
Block SubstituteAndShift(const Block& state, const Box& box, int direction) {
    // When enciphering, column 7 takes row 0 from column 7, row 1 from column 0, row 2 from 2 and
    // row 3 from 3. Adding `Columns` keeps the index from turning negative when deciphering.
    Block result{};
    for (int column = 0; column < Columns; ++column)
        for (int row = 0; row < 4; ++row)
            result[column] |= Substitute(box, state[(column + Columns + direction * RowShift[row]) % Columns], row);
    return result;
}

// Multiplies the column by the cipher's fixed matrix. Row 0 becomes 2a ^ 3b ^ c ^ d for the rows
// a, b, c and d, and the rotations do the same for the other rows at once.
uint32_t Mix(uint32_t column) {
    const uint32_t next = std::rotr(column, 8);
    return TimesX(column ^ next) ^ next ^ std::rotr(column, 16) ^ std::rotr(column, 24);
}

// The inverse matrix is that of `Mix` times a simpler one, which turns row 0 into 5a ^ 4c. That
// one is applied first, and `Mix` does the rest.
uint32_t Unmix(uint32_t column) { return Mix(column ^ TimesX(TimesX(column ^ std::rotr(column, 16)))); }

Block Xor(Block a, const Block& b) {
    for (int column = 0; column < Columns; ++column) a[column] ^= b[column];
    return a;
}

Block ReadBlock(std::string_view bytes) {
    if (bytes.size() != Crypto::BlockSize) throw std::runtime_error("a key, vector or block is not 32 bytes long");
    Block block{};
    for (size_t i = 0; i < bytes.size(); ++i) block[i / 4] |= uint32_t{static_cast<uint8_t>(bytes[i])} << (i % 4 * 8);
    return block;
}

void WriteBlock(const Block& block, char* bytes) {
    for (size_t i = 0; i < Crypto::BlockSize; ++i) bytes[i] = static_cast<char>(block[i / 4] >> (i % 4 * 8));
}

Schedule ExpandKey(std::string_view key) {
    Schedule keys{ReadBlock(key)};
    uint32_t roundConstant = 1;
    // The constant doubles in the field: 1 in round 1, 128 in round 8, then 27 in round 9, where
    // the doubling overflows a byte.
    for (int round = 1; round <= Rounds; ++round, roundConstant = TimesX(roundConstant)) {
        uint32_t word = SubstituteWord(std::rotr(keys[round - 1].back(), 8)) ^ roundConstant;
        for (int column = 0; column < Columns; ++column) {
            // A key of this length gets a second substitution halfway along, with neither rotation
            // nor constant.
            if (column == Columns / 2) word = SubstituteWord(word);
            word = keys[round][column] = keys[round - 1][column] ^ word;
        }
    }
    return keys;
}

// Mixing opens each round but the first, rather than closing it, so none follows the last
// substitution. The 15th key is added after the 14 rounds.
Block Encipher(Block state, const Schedule& keys) {
    for (int round = 0; round < Rounds; ++round) {
        if (round > 0)
            for (uint32_t& column : state) column = Mix(column);
        state = SubstituteAndShift(Xor(state, keys[round]), Substitution, 1);
    }
    return Xor(state, keys[Rounds]);
}

// Takes the steps of `Encipher` back in reverse order with the same keys. Shift and substitution
// can be undone together, since one only moves bytes and the other only changes their values.
Block Decipher(Block state, const Schedule& keys) {
    state = Xor(state, keys[Rounds]);
    for (int round = Rounds - 1; round >= 0; --round) {
        state = Xor(SubstituteAndShift(state, InverseSubstitution, -1), keys[round]);
        if (round > 0)
            for (uint32_t& column : state) column = Unmix(column);
    }
    return state;
}

}  // namespace

std::string Crypto::EncryptRijndael256(std::string_view plain, std::string_view key, std::string_view iv) {
    const Schedule keys = ExpandKey(key);
    // There is always padding, so the last byte can always tell its length: 30 bytes gain 2, and
    // 32 bytes gain a whole block of 32.
    const size_t padding = BlockSize - plain.size() % BlockSize;
    std::string body = std::string(plain).append(padding, static_cast<char>(padding));
    Block chain = ReadBlock(iv);
    for (size_t at = 0; at < body.size(); at += BlockSize) {
        chain = Encipher(Xor(ReadBlock({&body[at], BlockSize}), chain), keys);
        WriteBlock(chain, &body[at]);
    }
    return body;
}

std::string Crypto::DecryptRijndael256(std::string_view body, std::string_view key, std::string_view iv) {
    // Encryption yields at least one block even for empty text. The padding check below relies on
    // that when it reads the last byte.
    if (body.empty() || body.size() % BlockSize != 0) throw std::runtime_error("the cipher text is not whole blocks");
    const Schedule keys = ExpandKey(key);
    std::string plain(body.size(), '\0');
    Block chain = ReadBlock(iv);
    for (size_t at = 0; at < body.size(); at += BlockSize) {
        const Block block = ReadBlock(body.substr(at, BlockSize));
        WriteBlock(Xor(Decipher(block, keys), chain), &plain[at]);
        // The next block was combined with this cipher text, not with the plain text.
        chain = block;
    }

    const size_t padding = static_cast<uint8_t>(plain.back());
    // All the padding bytes must repeat the count: a last byte of 3 needs three bytes of 3 at the
    // end.
    if (padding == 0 || padding > BlockSize || !plain.ends_with(std::string(padding, plain.back())))
        throw std::runtime_error("the padding is wrong: damaged data or another key");
    plain.resize(plain.size() - padding);
    return plain;
}
