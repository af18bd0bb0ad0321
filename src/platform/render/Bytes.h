#pragma once

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

// Baked files hold values as they lie in memory, since they are made on the machine that reads them.

template <class T>
void Put(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// These remove what they read from the front of `bytes`, and throw when there is too little.
inline std::string_view Take(std::string_view& bytes, size_t count) {
    if (bytes.size() < count) throw std::runtime_error("a baked file is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <class T>
T Take(std::string_view& bytes) {
    T value;
    std::memcpy(&value, Take(bytes, sizeof value).data(), sizeof value);
    return value;
}
