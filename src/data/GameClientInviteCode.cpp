#include "data/GameClient.h"
#include "platform/core/Text.h"

// The server builds restore codes with these functions too. Codes are in players' hands, so the weights never change.

namespace {

constexpr std::string_view Alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int Base = 36, Length = 6;
using Digits = std::array<int, Length>;

/// Code position i is digit i, plus weighted later digits, plus a constant. The last digit changes from one client to
/// the next and has a weight in every row, so neighbours' codes look unrelated.
constexpr Digits Weights[Length] = {{0, 3, 2, 5, 4, 7},  {0, 0, 5, 2, 3, 11}, {0, 0, 0, 4, 7, 5},
                                    {0, 0, 0, 0, 2, 13}, {0, 0, 0, 0, 0, 17}, {}};
constexpr Digits Constants = {12, 29, 7, 21, 33, 16};
/// None shares a factor with 36, so one mistyped character never passes.
constexpr Digits CheckWeights = {5, 7, 11, 13, 17, 19};

int Reduced(int value) { return (value % Base + Base) % Base; }

int WeightedSum(const Digits& weights, const Digits& values) {
    int sum = 0;
    for (int i = 0; i < Length; ++i) sum += weights[i] * values[i];
    return sum;
}

}  // namespace

std::string GameClient::ClientNoToInvID(int number) {
    if (number < 0) return "-";
    Digits digits, mixed;
    for (int i = Length - 1; i >= 0; --i, number /= Base) digits[i] = number % Base;
    std::string code;
    for (int i = 0; i < Length; ++i) {
        mixed[i] = Reduced(digits[i] + WeightedSum(Weights[i], digits) + Constants[i]);
        code += Alphabet[mixed[i]];
    }
    return code + Alphabet[Reduced(WeightedSum(CheckWeights, mixed))];
}

int GameClient::InvID2ClientNo(std::string_view code) {
    const std::string lower = ToLower(code);
    if (lower.size() != Length + 1) return -1;
    // Anything outside the alphabet would still give a number, and some such codes would pass the check.
    if (lower.find_first_not_of(Alphabet) != std::string::npos) return -1;
    const auto valueAt = [&](int i) { return static_cast<int>(Alphabet.find(lower[i])); };
    Digits mixed, digits{};
    for (int i = 0; i < Length; ++i) mixed[i] = valueAt(i);
    if (valueAt(Length) != WeightedSum(CheckWeights, mixed) % Base) return -1;

    for (int i = Length - 1; i >= 0; --i)
        digits[i] = Reduced(mixed[i] - WeightedSum(Weights[i], digits) - Constants[i]);
    int64_t number = 0;
    for (int digit : digits) number = number * Base + digit;
    return number > INT32_MAX ? -1 : static_cast<int>(number);
}

std::optional<GameClient::RestoreCode> GameClient::ReadRestoreCode(std::string_view typed) {
    const auto parts = Split(Trim(typed), '-');
    if (parts.size() != 2) return std::nullopt;
    const std::string password = Trim(parts[1]);
    // The server issues plain digits; a sign or a second dash is a slip, not another account.
    if (password.empty() || password.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const auto secret = ParseInt(password);
    const int number = InvID2ClientNo(Trim(parts[0]));
    if (!secret || number < 0) return std::nullopt;
    return RestoreCode{number, *secret};
}
