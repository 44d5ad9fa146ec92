#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsStoreError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The on-disk store: one SQLite database in WAL mode, one transaction per set. Reads come from a
// cache that is only updated after the database has committed, so it never shows a value the file
// does not hold. Used from one thread (the main loop).
class SqlitePrefsStore : public PrefsStore {
public:
    // Opens or creates the database at `path`, creating its directory when missing. A file that is
    // not a readable store of ours (corrupt, not a database, another schema) is moved aside to
    // "<path>.corrupt-<n>" with an error in the log, and a fresh store is opened in its place. From
    // a file of our schema that fails its checks, every row that still reads back as a valid key of
    // a valid kind is copied into the fresh store; each row left behind is logged with its reason.
    // Throws PrefsStoreError when no store can be opened (no permission, disk full, in use...).
    static std::unique_ptr<SqlitePrefsStore> Open(const std::string& path);

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    std::optional<int> FindInt(const std::string& key) const override;
    std::optional<std::string> FindString(const std::string& key) const override;
    // Each write is committed before it returns; a failed write throws PrefsStoreError and leaves
    // the stored and cached value as it was.
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // Checkpoints the log into the database file and syncs it, so the sets so far survive even a
    // power loss (a killed process never loses a committed set anyway).
    void Flush() override;

    const std::string& Path() const { return path_; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    using Value = std::variant<int, std::string>;

    SqlitePrefsStore(std::string path, sqlite3* db);
    static std::unique_ptr<SqlitePrefsStore> OpenExisting(const std::string& path);
    // Checks the open file is a sound store of our schema and reads it; throws CorruptStore if not.
    void CheckAndLoad();
    void Prepare();
    void LoadAll();
    // Runs one bound statement as its own transaction (`bound` is the result of binding it); throws
    // with the action named on failure.
    void Commit(sqlite3_stmt* statement, int bound, const char* action, const std::string* key);
    Statement PrepareStatement(const char* sql);

    std::string path_;
    sqlite3* db_ = nullptr;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement setInt_;
    Statement setString_;
    Statement deleteKey_;
    Statement deleteAll_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
