/*
 * Splits a row at its commas and hands the cells out through one cursor, so callers must read the
 * columns in their stored order. The typed readers trim a cell, then convert it; the whole row is
 * kept for the error messages.
 */
#include "data/RowReader.h"

#include <stdexcept>

#include "data/GameDic.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace {

template <class T>
T Convert(std::optional<T> (*parse)(std::string_view), const std::string& cell, const std::string& row) {
    if (const auto value = parse(cell)) return *value;
    throw std::invalid_argument(Format("The cell \"{0}\" has the wrong format in the row: {1}", cell, row));
}

}  // namespace

RowReader::RowReader(std::string_view row) : row_(row), cells_(Split(row, ',')) {}

const std::string& RowReader::Untrimmed() {
    // The cursor moves on before any conversion, so a cell that fails to convert is already
    // consumed.
    if (next_ == cells_.size()) throw std::out_of_range("Too few cells in the row: " + row_);
    return cells_[next_++];
}

std::string RowReader::Text() { return Trim(Untrimmed()); }
std::string RowReader::Translated() { return GameDic::db(Text()); }
int RowReader::Int() { return Convert(ParseInt, Text(), row_); }
float RowReader::Real() { return Convert(ParseFloat, Text(), row_); }
bool RowReader::Bool() { return Convert(ParseBool, Text(), row_); }

void RowReader::Finish(std::string_view rowKind) const {
    // Surplus cells are only logged, which lets rows gain columns at their end.
    if (next_ < cells_.size()) Log::Info(Format("{0}: Newer Version on Server", rowKind));
}
