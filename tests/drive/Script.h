#pragma once

#include <filesystem>
#include <string>
#include <vector>

using Words = std::vector<std::string>;

/// One command of a script.
struct ScriptLine {
    std::string Where;  ///< "file:line", for messages
    Words Command;
};

/// Reads a script, with its `include FILE` lines and `for NAME in A B C` ... `end` loops written out; "0..19" in
/// the list stands for those numbers. Words are parted by blanks, "quotes" hold them together and # starts a comment.
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file);
