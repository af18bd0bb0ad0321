#pragma once

// Slow to compile: include it from source files only.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

/// A JSON value whose objects keep their keys in the order in which they were added.
using Json = nlohmann::ordered_json;

/// Nothing when the text is not JSON, or is nested too deeply to be copied safely.
std::optional<Json> ParseJson(std::string_view text);
/// Compact unless an indent is given. Bytes that are not UTF-8 are replaced, so it never throws.
std::string DumpJson(const Json& value, int indent = -1);
