#pragma once

#include <optional>
#include <string>

// What the game reads from outside while it starts: the address page that names the game server, and the local copy
// of the common database.

/// Whether the text is a host name: labels of letters, digits and hyphens between dots, 253 characters at most.
bool IsHostName(const std::string& text);

/// The host name that a cipher text holds; nothing, with a note in the log, when it holds anything else.
std::optional<std::string> HostIn(const std::string& cipherText);

/// Loads the enciphered local copy of the database, or else the packaged text, and returns the one that it loaded.
std::string LoadLocalDatabase(const std::string& storedCipherText, const std::string& packaged);
/// The same for the local copy on disk.
std::string LoadLocalDatabase(const std::string& packaged);
