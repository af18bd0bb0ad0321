/*
 * Turns enciphered text from outside into a host name or a loaded database, and expects that the
 * text may be bad. HostIn logs a failure and gives nothing; LoadLocalDatabase logs it and falls
 * back to the packaged text. The version that reads the disk passes an empty string when the file
 * cannot be read.
 */
#include "net/StartupData.h"

#include <algorithm>

#include "data/Cipher.h"
#include "data/CommonDB.h"
#include "net/TarvikDebug.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Files.h"

namespace {

constexpr size_t LongestHostName = 253;

}  // namespace

bool IsHostName(const std::string& text) {
    const auto isLabel = [](const std::string& label) {
        return !label.empty() &&
               std::ranges::all_of(label, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
    };
    return text.size() <= LongestHostName && std::ranges::all_of(Split(text, '.'), isLabel);
}

std::optional<std::string> HostIn(const std::string& cipherText) {
    try {
        const std::string host = Trim(Cipher::Decrypt(cipherText));
        if (IsHostName(host)) return host;
        TarvikDebug::LogError("The server address is not a host name");
    } catch (const std::exception& error) {
        TarvikDebug::LogError(error.what());
    }
    return std::nullopt;
}

std::string LoadLocalDatabase(const std::string& storedCipherText, const std::string& packaged) {
    try {
        std::string text = Cipher::Decrypt(storedCipherText);
        // Loading belongs inside the try: a text that deciphers but does not load must lead to the
        // packaged one as well.
        CommonDB::LoadInfo(text);
        return text;
    } catch (const std::exception& error) {
        Log::Error(Format("The local database is damaged ({0}); using the packaged one", error.what()));
    }
    // Outside the try, so a failure here reaches the caller: there is nothing left to fall back
    // on.
    CommonDB::LoadInfo(packaged);
    return packaged;
}

std::string LoadLocalDatabase(const std::string& packaged) {
    return LoadLocalDatabase(Files::Read(CommonDB::LocalPath()).value_or(""), packaged);
}
