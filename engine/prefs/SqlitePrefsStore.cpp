#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKindInt = 0;
constexpr int kKindText = 1;
constexpr int kSchemaVersion = 1;
// A second instance of the game holds the file only for a commit; waiting longer than this means it
// is stuck, and the write fails rather than hang the game.
constexpr int kBusyTimeoutMs = 2000;

// Kept exactly as SQLite stores it in its schema table, so that a plain string compare tells our
// table from anything else. The check makes every row carry exactly one value of the right kind.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, kind INTEGER NOT NULL, int_value INTEGER, "
    "text_value TEXT, CHECK (typeof(key) = 'text' AND ((kind = 0 AND typeof(int_value) = 'integer' "
    "AND int_value BETWEEN -2147483648 AND 2147483647 AND text_value IS NULL) OR (kind = 1 AND "
    "int_value IS NULL AND typeof(text_value) = 'text')))) WITHOUT ROWID";

// What could be read back from a damaged file: the rows that are a valid key of a valid kind, and
// why each other row (or the rest of the file) was left behind.
struct Salvage {
    std::vector<std::pair<std::string, std::variant<int, std::string>>> kept;
    std::vector<std::string> dropped;
};

// The file is not a store we can read. Open catches it, moves the file aside and starts again with
// what could be salvaged; met later (a page gone bad under a running game) it reaches the caller as
// the PrefsStoreError it is.
class CorruptStore : public PrefsStoreError {
public:
    CorruptStore(const std::string& message, std::string reason)
        : PrefsStoreError(message), reason_(std::move(reason)) {}
    explicit CorruptStore(const std::string& reason) : CorruptStore(reason, reason) {}
    const std::string& Reason() const { return reason_; }
    const Salvage& Rows() const { return rows_; }
    void SetRows(Salvage rows) { rows_ = std::move(rows); }

private:
    std::string reason_;
    Salvage rows_;
};

bool IsCorruption(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Describe(sqlite3* db, int code) {
    // The connection's message names the cause ("database or disk is full"); without a connection
    // only the code is known.
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

// Corruption is told apart from every other failure: a file we merely cannot open or write
// (permissions, a full disk, another process) must never be moved aside.
[[noreturn]] void Fail(const std::string& what, const std::string& reason, int code) {
    if (IsCorruption(code)) throw CorruptStore(what + ": " + reason, reason);
    throw PrefsStoreError(what + ": " + reason);
}

[[noreturn]] void Fail(sqlite3* db, int code, const std::string& what) {
    Fail(what, Describe(db, code), code);
}

// Runs a statement without parameters and returns the first column of each row as text.
std::vector<std::string> QueryColumn(sqlite3* db, const char* sql, const std::string& what) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) Fail(db, rc, what);
    std::vector<std::string> rows;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        int size = sqlite3_column_bytes(statement.get(), 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "", text ? size : 0);
    }
    if (rc != SQLITE_DONE) Fail(db, rc, what);
    return rows;
}

void Execute(sqlite3* db, const char* sql, const std::string& what) {
    QueryColumn(db, sql, what);
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Renames the database and its companion files to the first free "<path>.corrupt-<n>", keeping
// them together so the moved copy can still be opened and looked at. Returns the new name.
std::string MoveAside(const std::string& path) {
    static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
    for (int n = 1; n <= 10000; ++n) {
        std::string aside = path + ".corrupt-" + std::to_string(n);
        bool taken = Exists(aside);
        for (const char* suffix : kCompanions) taken = taken || Exists(aside + suffix);
        if (taken) continue;

        auto move = [&](const std::string& from, const std::string& to) {
            std::error_code ec;
            fs::rename(from, to, ec);
            if (ec)
                throw PrefsStoreError("Cannot move the corrupt preferences store '" + from + "' aside to '" +
                                      to + "': " + ec.message());
        };
        if (Exists(path)) move(path, aside);
        // A log left behind would be replayed into the fresh database, so it goes with the file.
        for (const char* suffix : kCompanions)
            if (Exists(path + suffix)) move(path + suffix, aside + suffix);
        return aside;
    }
    throw PrefsStoreError("Cannot move the corrupt preferences store '" + path +
                          "' aside: too many earlier copies next to it");
}

// An empty or missing file is a new database; anything else must start with SQLite's header.
bool LooksLikeDatabase(const std::string& path) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;  // missing, or unreadable: opening it will say which
    char start[sizeof kHeader] = {};
    in.read(start, sizeof start);
    return in.gcount() == 0 ||
           (in.gcount() == sizeof start && std::memcmp(start, kHeader, sizeof start) == 0);
}

// Binds without a copy: the statement is reset and its bindings cleared before the call returns.
int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Leaves a statement ready for the next call and drops its bindings, which may point at the
// caller's strings.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

constexpr const char* kSelectRows = "SELECT key, kind, int_value, text_value, quote(key) FROM prefs";

// One row of kSelectRows as a key and its value; `reason` says why a row is none.
std::optional<std::pair<std::string, std::variant<int, std::string>>> DecodeRow(sqlite3_stmt* s,
                                                                                std::string& reason) {
    auto text = [s](int column) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                           static_cast<size_t>(sqlite3_column_bytes(s, column)));
    };
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
        reason = "the key is not text";
        return std::nullopt;
    }
    const bool kindIsInteger = sqlite3_column_type(s, 1) == SQLITE_INTEGER;
    const sqlite3_int64 kind = sqlite3_column_int64(s, 1);
    if (kindIsInteger && kind == kKindInt) {
        if (sqlite3_column_type(s, 2) != SQLITE_INTEGER) {
            reason = "an integer key holds no integer";
            return std::nullopt;
        }
        const sqlite3_int64 value = sqlite3_column_int64(s, 2);
        if (value < INT_MIN || value > INT_MAX) {
            reason = "the integer " + std::to_string(value) + " is out of range";
            return std::nullopt;
        }
        return std::pair{text(0), std::variant<int, std::string>(static_cast<int>(value))};
    }
    if (kindIsInteger && kind == kKindText) {
        if (sqlite3_column_type(s, 3) != SQLITE_TEXT) {
            reason = "a text key holds no text";
            return std::nullopt;
        }
        return std::pair{text(0), std::variant<int, std::string>(text(3))};
    }
    reason = "the kind " + text(1) + " is unknown";
    return std::nullopt;
}

// Reads every row that still reads back from a file that failed its checks. Only a file of our
// schema is read: the rows of another version or program may mean something else.
Salvage ReadSalvage(sqlite3* db) {
    Salvage salvage;
    // A file shorter than its header says is only read with the schema writable (nothing is written
    // through this connection).
    int unused = 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 0, &unused);
    sqlite3_db_config(db, SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, &unused);
    try {
        std::vector<std::string> version = QueryColumn(db, "PRAGMA user_version", "read the version");
        std::vector<std::string> table = QueryColumn(
            db, "SELECT coalesce(sql, '') FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
            "read the schema");
        if (version.size() != 1 || version.front() != std::to_string(kSchemaVersion) || table.size() != 1 ||
            table.front() != kCreateTable)
            return salvage;
    } catch (const PrefsStoreError&) {
        return salvage;
    }
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, kSelectRows, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) return salvage;
    std::set<std::string, std::less<>> seen;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::string reason;
        auto row = DecodeRow(statement.get(), reason);
        if (row && !seen.insert(row->first).second) reason = "a second row for the same key";
        if (!reason.empty()) {
            salvage.dropped.push_back(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 4)) +
                                      (": " + reason));
            continue;
        }
        salvage.kept.push_back(std::move(*row));
    }
    if (rc != SQLITE_DONE) salvage.dropped.push_back("the rest of the file: " + Describe(db, rc));
    return salvage;
}

}  // namespace

void SqlitePrefsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePrefsStore::SqlitePrefsStore(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    setInt_.reset();
    setString_.reset();
    deleteKey_.reset();
    deleteAll_.reset();
    // Closing the last connection checkpoints the log into the database and removes it.
    int rc = sqlite3_close(db_);
    if (rc != SQLITE_OK)
        Log::Warning("The preferences store '" + path_ + "' did not close cleanly: " + sqlite3_errstr(rc));
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::string& path) {
    if (path.empty()) throw PrefsStoreError("Cannot open the preferences store: no path given");
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        if (ec)
            throw PrefsStoreError("Cannot create the directory '" + parent.string() +
                                  "' for the preferences store: " + ec.message());
    }
    try {
        return OpenExisting(path);
    } catch (const CorruptStore& corrupt) {
        std::string aside = MoveAside(path);
        const Salvage& salvage = corrupt.Rows();
        std::string kept = salvage.kept.empty() ? std::string()
                                                : "; " + std::to_string(salvage.kept.size()) +
                                                      " values that read back are kept and the rest";
        Log::Error("The preferences store '" + path + "' was corrupt (" + corrupt.Reason() +
                   "); it was moved to '" + aside + "' and the game starts from defaults" +
                   (kept.empty() ? "." : kept + " starts from defaults."));
        for (const std::string& dropped : salvage.dropped)
            Log::Warning("A saved value of the corrupt preferences store was dropped: " + dropped + ".");
        std::unique_ptr<SqlitePrefsStore> store;
        try {
            store = OpenExisting(path);
        } catch (const CorruptStore& again) {
            throw PrefsStoreError("Cannot create a fresh preferences store at '" + path +
                                  "' after moving the corrupt one aside: " + again.what());
        }
        for (const auto& [key, value] : salvage.kept) {
            if (const int* number = std::get_if<int>(&value))
                store->SetInt(key, *number);
            else
                store->SetString(key, std::get<std::string>(value));
        }
        return store;
    }
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenExisting(const std::string& path) {
    // A file that does not even start like a database is turned away before SQLite sees it, so that
    // its recovery cannot rewrite a log lying next to it first.
    if (!LooksLikeDatabase(path)) throw CorruptStore("the file is not a database");

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The handle comes back even when opening failed and must be closed either way: the store owns
    // it from here on.
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path, db));
    const std::string where = "the preferences store '" + path + "'";
    if (db == nullptr) throw PrefsStoreError("Cannot open " + where + ": out of memory");
    if (rc != SQLITE_OK) Fail(db, rc, "Cannot open " + where);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    try {
        store->CheckAndLoad();
    } catch (CorruptStore& corrupt) {
        corrupt.SetRows(ReadSalvage(db));
        throw;
    }
    return store;
}

void SqlitePrefsStore::CheckAndLoad() {
    sqlite3* db = db_;
    const std::string& path = path_;
    const std::string where = "the preferences store '" + path + "'";
    // Everything is checked before anything is written, so a file that is not ours is moved aside
    // exactly as it was found.
    std::vector<std::string> check = QueryColumn(db, "PRAGMA quick_check", "Cannot check " + where);
    if (check.size() != 1 || check.front() != "ok")
        throw CorruptStore("integrity check failed: " +
                           (check.empty() ? std::string("no answer") : check.front()));

    // One write transaction, so that two processes starting together cannot both create the table.
    Execute(db, "BEGIN IMMEDIATE", "Cannot read " + where);
    std::vector<std::string> version = QueryColumn(db, "PRAGMA user_version", "Cannot read " + where);
    std::vector<std::string> schema =
        QueryColumn(db,
                    "SELECT type || ' ' || name || ': ' || coalesce(sql, '') FROM "
                    "sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                    "Cannot read " + where);
    std::string current = version.empty() ? "0" : version.front();
    if (schema.empty() && current == "0") {
        Execute(db, kCreateTable, "Cannot create " + where);
        Execute(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str(),
                "Cannot create " + where);
    } else if (current != std::to_string(kSchemaVersion)) {
        throw CorruptStore("unknown schema version " + current);
    } else if (schema.size() != 1 || schema.front() != std::string("table prefs: ") + kCreateTable) {
        throw CorruptStore("unexpected schema");
    }
    Execute(db, "COMMIT", "Cannot create " + where);

    std::vector<std::string> mode = QueryColumn(db, "PRAGMA journal_mode = WAL", "Cannot configure " + where);
    if (mode.empty() || mode.front() != "wal")
        Log::Warning("The preferences store '" + path + "' runs without a write-ahead log (journal mode '" +
                     (mode.empty() ? std::string() : mode.front()) + "').");
    // NORMAL rather than FULL: in WAL mode a commit is appended to the log before the call returns,
    // so a killed process loses no committed set and the log's checksums drop a half-written one;
    // only a power loss can lose the last sets, and Flush() (the game's Save) closes that window by
    // checkpointing with a sync. FULL would pay a sync on every set, and the game sets a lot.
    Execute(db, "PRAGMA synchronous = NORMAL", "Cannot configure " + where);

    Prepare();
    LoadAll();
}

SqlitePrefsStore::Statement SqlitePrefsStore::PrepareStatement(const char* sql) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) Fail(db_, rc, "Cannot prepare the preferences store '" + path_ + "'");
    return statement;
}

void SqlitePrefsStore::Prepare() {
    begin_ = PrepareStatement("BEGIN IMMEDIATE");
    commit_ = PrepareStatement("COMMIT");
    rollback_ = PrepareStatement("ROLLBACK");
    setInt_ = PrepareStatement(
        "INSERT INTO prefs (key, kind, int_value, text_value) VALUES (?1, 0, ?2, NULL) ON CONFLICT (key) DO "
        "UPDATE SET kind = excluded.kind, int_value = excluded.int_value, text_value = excluded.text_value");
    setString_ = PrepareStatement(
        "INSERT INTO prefs (key, kind, int_value, text_value) VALUES (?1, 1, NULL, ?2) ON CONFLICT (key) DO "
        "UPDATE SET kind = excluded.kind, int_value = excluded.int_value, text_value = excluded.text_value");
    deleteKey_ = PrepareStatement("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = PrepareStatement("DELETE FROM prefs");
}

void SqlitePrefsStore::LoadAll() {
    Statement select = PrepareStatement(kSelectRows);
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string reason;
        auto row = DecodeRow(select.get(), reason);
        if (!row)
            throw CorruptStore(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 4)) +
                               (": " + reason));
        values_.emplace(std::move(*row));
    }
    if (rc != SQLITE_DONE) Fail(db_, rc, "Cannot read the preferences store '" + path_ + "'");
}

void SqlitePrefsStore::Commit(sqlite3_stmt* statement, int bound, const char* action,
                              const std::string* key) {
    auto what = [&] {
        return std::string("Cannot ") + action + (key ? " '" + *key + "'" : std::string()) +
               " in the preferences store '" + path_ + "'";
    };
    if (bound != SQLITE_OK) {
        // A value past SQLite's size limit: refused before anything is written.
        ResetOnExit reset{statement};
        Fail(what(), sqlite3_errstr(bound), bound);
    }
    int rc;
    {
        ResetOnExit reset{begin_.get()};
        rc = sqlite3_step(begin_.get());
        if (rc != SQLITE_DONE) Fail(db_, rc, what());
    }
    {
        ResetOnExit reset{statement};
        rc = sqlite3_step(statement);
    }
    if (rc == SQLITE_DONE) {
        ResetOnExit reset{commit_.get()};
        rc = sqlite3_step(commit_.get());
        if (rc == SQLITE_DONE) return;
    }
    // Read the reason before the rollback replaces it.
    std::string reason = Describe(db_, rc);
    if (!sqlite3_get_autocommit(db_)) {
        ResetOnExit reset{rollback_.get()};
        sqlite3_step(rollback_.get());
    }
    Fail(what(), reason, rc);
}

std::optional<int> SqlitePrefsStore::FindInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<std::string> SqlitePrefsStore::FindString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

bool SqlitePrefsStore::HasKey(const std::string& key) const {
    return values_.find(key) != values_.end();
}

void SqlitePrefsStore::SetInt(const std::string& key, int value) {
    sqlite3_stmt* s = setInt_.get();
    int bound = BindText(s, 1, key);
    if (bound == SQLITE_OK) bound = sqlite3_bind_int(s, 2, value);
    Commit(s, bound, "save", &key);
    values_[key] = value;
}

void SqlitePrefsStore::SetString(const std::string& key, const std::string& value) {
    sqlite3_stmt* s = setString_.get();
    int bound = BindText(s, 1, key);
    if (bound == SQLITE_OK) bound = BindText(s, 2, value);
    Commit(s, bound, "save", &key);
    values_[key] = value;
}

void SqlitePrefsStore::DeleteKey(const std::string& key) {
    sqlite3_stmt* s = deleteKey_.get();
    Commit(s, BindText(s, 1, key), "delete", &key);
    values_.erase(key);
}

void SqlitePrefsStore::DeleteAll() {
    Commit(deleteAll_.get(), SQLITE_OK, "delete every key", nullptr);
    values_.clear();
}

void SqlitePrefsStore::Flush() {
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (rc == SQLITE_BUSY) {
        // Another connection is still reading; what is in the log stays safe from a crash.
        Log::Warning("The preferences store '" + path_ + "' could not be fully checkpointed: it is busy.");
        return;
    }
    if (rc != SQLITE_OK) Fail(db_, rc, "Cannot flush the preferences store '" + path_ + "'");
}

}  // namespace engine
