#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

/// An SQLite file whose committed changes are on the disk before the call returns. Failures throw.
class Database {
public:
    using Value = std::variant<int64_t, std::string>;

    /// One row of a result.
    struct Row {
        std::vector<std::string> Cells;

        const std::string& Text(size_t column) const { return Cells.at(column); }
        int Int(size_t column) const { return std::stoi(Text(column)); }
    };

    /// Undoes its statements unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database) : database_(database) { database_.Run("BEGIN IMMEDIATE"); }
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit() { database_.Run("COMMIT"); }

    private:
        Database& database_;
    };

    /// `schema` runs at each opening, and so must only create what is missing.
    Database(const std::filesystem::path& file, const char* schema);

    /// Runs one statement, with a value for each of its "?".
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});

private:
    void Check(int result) const;

    std::shared_ptr<sqlite3> connection_;
};
