#include "Database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "Refusal.h"

namespace {

/// How long to wait for an operator who has the file open too.
constexpr int BusyMilliseconds = 3000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.Cells.emplace_back(text ? text : "");
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file, const char* schema) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection, sqlite3_close);
    Check(opened);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");

    Transaction transaction(*this);
    Check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
    transaction.Commit();
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owned(statement, sqlite3_finalize);
    int index = 0;
    for (const Value& value : values) Check(Bind(statement, ++index, value));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(result);
    return rows;
}

void Database::Check(int result) const {
    // The client may try again later, and nothing was changed: the transaction is undone.
    if ((result & 0xff) == SQLITE_FULL) throw Refusal(Status::DiskFull, "the server's disk is full; try again later");
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}
