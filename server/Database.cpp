#include "Database.h"

#include <sqlite3.h>

#include <map>
#include <stdexcept>

#include "Refusal.h"

namespace {

/// How long to wait for an operator who has the file open too.
constexpr int BusyMilliseconds = 3000;
/// Readers map the file rather than copy its pages.
constexpr const char* MapSize = "PRAGMA mmap_size = 268435456";
/// Readers kept open for the next request; more are opened while many read at once.
constexpr size_t KeptReaders = 32;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.Cells.emplace_back(text ? text : "", text ? sqlite3_column_bytes(statement, column) : 0);
    }
    return row;
}

}  // namespace

/// One open handle on the file, used by one thread at a time. It keeps its statements compiled.
class Database::Connection {
public:
    Connection(const std::filesystem::path& file, bool writer) {
        sqlite3* handle = nullptr;
        const int opened = sqlite3_open_v2(file.c_str(), &handle,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        handle_ = handle;
        Check(opened);
        sqlite3_busy_timeout(handle_, BusyMilliseconds);
        if (writer) {
            Run("PRAGMA journal_mode = WAL");
            Run("PRAGMA synchronous = FULL");
        } else {
            Run("PRAGMA query_only = 1");
            Run(MapSize);
        }
    }
    Connection(const Connection&) = delete;
    ~Connection() {
        for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
        sqlite3_close(handle_);
    }

    std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {}) {
        sqlite3_stmt* statement = Compiled(sql);
        // Reset and unbound whatever happens, so that the next use starts clean and holds no snapshot.
        const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> resetter(statement, [](sqlite3_stmt* used) {
            sqlite3_reset(used);
            sqlite3_clear_bindings(used);
        });
        int index = 0;
        for (const Value& value : values) Check(Bind(statement, ++index, value));

        std::vector<Row> rows;
        int result = SQLITE_OK;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
        Check(result);
        return rows;
    }

    void RunScript(const char* sql) { Check(sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr)); }

    /// Undoes an open transaction, which a failure may have left.
    void RollBack() {
        if (!sqlite3_get_autocommit(handle_)) sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
    }

private:
    sqlite3_stmt* Compiled(const char* sql) {
        auto& statement = statements_[sql];
        if (!statement) Check(sqlite3_prepare_v3(handle_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        return statement;
    }

    void Check(int result) const {
        // The client may try again later, and nothing was changed: the transaction is undone.
        if ((result & 0xff) == SQLITE_FULL)
            throw Refusal(Status::DiskFull, "the server's disk is full; try again later");
        if (result != SQLITE_OK && result != SQLITE_DONE)
            throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(handle_));
    }

    sqlite3* handle_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
};

/// Each connection is used by one thread at a time, and the library's count of its memory would take a lock that
/// every reader shares at each allocation. So both go, before the library starts.
void ConfigureOnce() {
    static const int configured = [] {
        sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize();
    }();
    if (configured != SQLITE_OK) throw std::runtime_error("database: the library did not start");
}

Database::Database(const std::filesystem::path& file) : file_(file), writer_((ConfigureOnce(), Open(true))) {}

Database::~Database() = default;

std::unique_ptr<Database::Connection> Database::Open(bool writer) const {
    return std::make_unique<Connection>(file_, writer);
}

void Database::Prepare(const char* schema) {
    Transaction transaction(*this);
    writer_->RunScript(schema);
    transaction.Commit();
}

std::vector<Database::Row> Database::Read(const char* sql, std::initializer_list<Value> values) {
    std::unique_ptr<Connection> reader;
    {
        const std::lock_guard lock(pool_);
        if (!idleReaders_.empty()) {
            reader = std::move(idleReaders_.back());
            idleReaders_.pop_back();
        }
    }
    if (!reader) reader = Open(false);
    auto rows = reader->Run(sql, values);
    const std::lock_guard lock(pool_);
    if (idleReaders_.size() < KeptReaders) idleReaders_.push_back(std::move(reader));
    return rows;
}

std::vector<Database::Row> Database::Write(const char* sql, std::initializer_list<Value> values) {
    const std::lock_guard lock(writing_);
    return writer_->Run(sql, values);
}

Database::Transaction::Transaction(Database& database) : lock_(database.writing_), connection_(*database.writer_) {
    connection_.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() { connection_.RollBack(); }

std::vector<Database::Row> Database::Transaction::Run(const char* sql, std::initializer_list<Value> values) {
    return connection_.Run(sql, values);
}

void Database::Transaction::Commit() { connection_.Run("COMMIT"); }
