/*
 * Turns a script file into a flat list of commands with no include or loop left in it. ReadScript
 * splits each line into words and splices included files in place, then Unroll copies the loop
 * bodies once per value. Each included file is unrolled by its own call, so a loop must open and
 * close within one file.
 */
#include "drive/Script.h"

#include <fstream>
#include <iomanip>
#include <span>
#include <sstream>

#include "platform/core/Text.h"

namespace {

using Lines = std::vector<ScriptLine>;

Words WordsOf(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    // Blanks go first, so # counts only where a word would begin: a#b stays one word.
    for (std::string word; stream >> std::ws && stream.peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

Words LoopValues(std::span<const std::string> list) {
    Words values;
    for (const std::string& item : list) {
        const size_t dots = item.find("..");
        if (dots == std::string::npos) {
            values.push_back(item);
            continue;
        }
        // Both ends count: 2..4 gives 2, 3 and 4, while 4..2 gives nothing.
        const int last = ParseInt(item.substr(dots + 2)).value();
        for (int value = ParseInt(item.substr(0, dots)).value(); value <= last; ++value)
            values.push_back(std::to_string(value));
    }
    return values;
}

/// Writes out the lines from `at` up to the matching `end`, and leaves `at` there.
Lines Unroll(const Lines& lines, size_t& at) {
    Lines result;
    for (; at < lines.size() && lines[at].Command[0] != "end"; ++at) {
        const ScriptLine& head = lines[at];
        if (head.Command[0] != "for") {
            result.push_back(head);
            continue;
        }
        // The inner call leaves `at` on its `end`, which the outer ++at then steps over.
        const Lines body = Unroll(lines, ++at);
        if (head.Command.size() < 4 || at == lines.size()) throw std::runtime_error(head.Where + ": a broken loop");
        for (const std::string& value : LoopValues(std::span(head.Command).subspan(3))) {
            for (ScriptLine line : body) {
                // Inner loops are written out before this value is known, so {a} may be an item of
                // an inner list but not an end of its range.
                for (std::string& word : line.Command) word = ReplaceAll(word, "{" + head.Command[1] + "}", value);
                result.push_back(std::move(line));
            }
        }
    }
    return result;
}

}  // namespace

Lines ReadScript(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    Lines lines;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        ScriptLine line{Format("{0}:{1}", file.filename().string(), ++number), WordsOf(text)};
        if (line.Command.size() == 2 && line.Command[0] == "include") {
            const Lines included = ReadScript(file.parent_path() / line.Command[1]);
            lines.insert(lines.end(), included.begin(), included.end());
        } else if (!line.Command.empty()) {
            lines.push_back(std::move(line));
        }
    }
    size_t at = 0;
    Lines unrolled = Unroll(lines, at);
    // Unroll stops early only at an `end` that no `for` has claimed.
    if (at != lines.size()) throw std::runtime_error(lines[at].Where + ": an end without a loop");
    return unrolled;
}
