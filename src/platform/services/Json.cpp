/*
 * Bounds the nesting with one linear scan before the library builds a value, and reports malformed
 * text as an empty result rather than an exception.
 */
#include "platform/services/Json.h"

namespace {

/// Copying and printing a value recurse, so a hostile text could otherwise overflow the stack.
constexpr int MaxDepth = 64;

bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Steps over the escaped character, so in "a\"[" the inner quote does not end the
            // string and the bracket is not counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            // The 65th open bracket fails; 64 pass.
            if (++depth > MaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsTooDeep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}
