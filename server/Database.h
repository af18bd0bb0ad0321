#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

/// An SQLite file whose committed changes are on the disk before the call returns. One connection writes, one
/// transaction at a time; reads go to a pool of connections and run side by side, each on the latest commit. Any thread
/// may call. Failures throw.
class Database {
public:
    using Value = std::variant<int64_t, std::string>;

    /// One row of a result.
    struct Row {
        std::vector<std::string> Cells;

        const std::string& Text(size_t column) const { return Cells.at(column); }
        int Int(size_t column) const { return std::stoi(Text(column)); }
        int64_t Int64(size_t column) const { return std::stoll(Text(column)); }
    };

    class Connection;

    /// Holds the writer for as long as it lives. Its statements are undone unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});
        void Commit();

    private:
        std::unique_lock<std::mutex> lock_;
        Connection& connection_;
    };

    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Creates what is missing; `schema` may hold several statements, and runs in one transaction.
    void Prepare(const char* schema);

    /// One statement that changes nothing, with a value for each of its "?".
    std::vector<Row> Read(const char* sql, std::initializer_list<Value> values = {});
    /// One statement in a transaction of its own.
    std::vector<Row> Write(const char* sql, std::initializer_list<Value> values = {});

private:
    std::unique_ptr<Connection> Open(bool writer) const;

    std::filesystem::path file_;
    std::mutex writing_;
    std::unique_ptr<Connection> writer_;
    std::mutex pool_;
    std::vector<std::unique_ptr<Connection>> idleReaders_;
};
