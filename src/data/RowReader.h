#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads the cells of one database row from left to right. Throws `std::out_of_range` when the row has run out, and
/// `std::invalid_argument` for a cell of the wrong kind.
class RowReader {
public:
    explicit RowReader(std::string_view row);

    const std::string& Untrimmed();
    std::string Text();
    std::string Translated();
    int Int();
    float Real();
    bool Bool();
    void Skip() { Untrimmed(); }

    /// Notes in the log when cells are left over, which means that the text was written for a later version.
    void Finish(std::string_view rowKind) const;

private:
    std::string row_;
    std::vector<std::string> cells_;
    size_t next_ = 0;
};
