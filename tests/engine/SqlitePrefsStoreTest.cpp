/*
 * Checks that stored preferences survive reopening, damage to the file, failed writes and a killed
 * process. The tests share one pattern: write through a store, let it go out of scope so that the
 * file is closed, then open the same path again and compare. Damage is made with plain file writes
 * or a separate SQLite connection, and the outcome is read from the rows, the captured log and the
 * files moved aside. Two tables drive the damage tests, one for files that yield an empty store
 * and one that mostly expects readable rows to be carried over. The last test forks a writer,
 * kills it and checks the file against what the writer had reported.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PrefsStoreError;
using engine::ScopedLogCapture;
using engine::SqlitePrefsStore;

// A path that cannot be opened gives an empty string, so comparing with expected bytes also fails
// when the file is absent.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A second, plain connection to the same file, to look at it from outside the store.
class RawDatabase {
public:
    // A constructor cannot return early through an ASSERT macro, so a failed open is recorded as a
    // test failure instead.
    explicit RawDatabase(const fs::path& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
    }
    ~RawDatabase() { sqlite3_close(db_); }
    std::string QueryText(const char* sql) {
        sqlite3_stmt* s = nullptr;
        std::string result;
        // Gives the first column of the first row, or an empty string when the statement does not
        // compile or has no row. The text belongs to the statement, so it is copied into the
        // result before the statement is finalized.
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return result;
    }
    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << error;
        // SQLite allocates the message and the caller must free it. On success the pointer is
        // still null, which sqlite3_free accepts.
        sqlite3_free(error);
    }

private:
    sqlite3* db_ = nullptr;
};

class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqlitePrefsStore> OpenStore() { return SqlitePrefsStore::Open(path_.string()); }
    // Matches by substring, so a log file moved along with its database counts as well. An
    // expected size of one therefore also means that no companion file was moved.
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (auto& entry : fs::directory_iterator(dir_.Path()))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                found.push_back(entry.path());
        return found;
    }

    // Must stay declared above path_, whose initializer reads it.
    test::TempDirectory dir_;
    fs::path path_ = dir_.Path() / "prefs.sqlite3";
};

TEST_F(SqlitePrefsStoreTest, ValuesSurviveTheSessionAndAReopen) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"one", 1}, {"minus", -1}, {"min", INT_MIN}, {"max", INT_MAX}, {"overwritten", 7}};
    // The long text is 1048576 + 3 = 1048579 bytes. The one with a zero byte is built with its
    // length, 6 + 1 + 5 = 12, because a plain literal would end at the zero and the test would
    // lose its point.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"plain", "hello"},
        {"unicode", "h\xC3\xA9llo \xE2\x9C\x93 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x99\x82"},
        {"long", std::string(1 << 20, 'x') + "end"},
        {"nul inside", std::string("before\0after", 12)},
        {"quotes", "'); DROP TABLE prefs; --"},
        {"json", R"([{"ID":3},null,{"ID":12}])"},
        {"", "the empty key"},
        {"key with 'quote' and \xC3\xA9", "value"},
    };
    {
        // The inner scope closes the store, so the checks after it depend on what reached the
        // file.
        auto store = OpenStore();
        for (auto& [key, value] : ints) store->SetInt(key, value);
        for (auto& [key, value] : texts) store->SetString(key, value);
        store->SetInt("overwritten", -42);
        for (auto& [key, value] : texts) EXPECT_EQ(store->FindString(key), value) << key;
        EXPECT_EQ(store->FindInt("overwritten"), -42);
    }
    auto store = OpenStore();
    for (auto& [key, value] : ints)
        if (key != "overwritten") {
            EXPECT_EQ(store->FindInt(key), value) << key;
        }
    EXPECT_EQ(store->FindInt("overwritten"), -42);
    for (auto& [key, value] : texts) {
        EXPECT_EQ(store->FindString(key), value) << key;
        // A text key must read as absent when asked for as an integer, even though the key exists.
        EXPECT_EQ(store->FindInt(key), std::nullopt) << key;
    }
    EXPECT_FALSE(store->HasKey("never set"));
    EXPECT_EQ(store->FindInt("never set"), std::nullopt);
    EXPECT_EQ(store->FindString("never set"), std::nullopt);
}

TEST_F(SqlitePrefsStoreTest, SettingTheOtherKindReplacesTheValue) {
    {
        auto store = OpenStore();
        store->SetInt("level", 5);
        store->SetString("level", "five");
        store->SetString("name", "x");
        store->SetInt("name", 9);
    }
    // Shared, because the facade takes the store too and this test still reads from it after the
    // facade has let go.
    std::shared_ptr<SqlitePrefsStore> store = OpenStore();
    EXPECT_EQ(store->FindInt("level"), std::nullopt);
    EXPECT_EQ(store->FindString("level"), "five");
    EXPECT_EQ(store->FindString("name"), std::nullopt);
    EXPECT_EQ(store->FindInt("name"), 9);

    // Through the game's facade a value of the other kind reads as the default.
    engine::PlayerPrefs::SetStore(store);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level", 1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("name", "none"), "none");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("level"));
    engine::PlayerPrefs::SetInt("level", 6);
    engine::PlayerPrefs::Save();
    // The facade's store is global state. Switching it back keeps later tests from using this
    // file.
    engine::PlayerPrefs::UseMemoryStore();
    EXPECT_EQ(store->FindInt("level"), 6);
}

TEST_F(SqlitePrefsStoreTest, DeletionsAreStored) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetString("b", "2");
        store->SetInt("c", 3);
        store->DeleteKey("a");
        // Deleting a key that was not set must pass without an exception.
        store->DeleteKey("missing");
        EXPECT_FALSE(store->HasKey("a"));
    }
    {
        auto store = OpenStore();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->FindString("b"), "2");
        EXPECT_EQ(store->FindInt("c"), 3);
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("b"));
        // Written after DeleteAll in the same session, so a deletion applied too late would take
        // this value with it.
        store->SetInt("after", 4);
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->FindInt("after"), 4);
}

TEST_F(SqlitePrefsStoreTest, CreatesItsDirectoryAndRunsInWalMode) {
    // Neither of the two directories in between exists yet, so Open has to create both.
    fs::path nested = dir_.Path() / "data" / "merge-battle" / "prefs.sqlite3";
    {
        ScopedLogCapture capture;
        auto store = SqlitePrefsStore::Open(nested.string());
        store->SetInt("a", 1);
        store->Flush();
        EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 0u);
        EXPECT_EQ(capture.Sink().Count(LogLevel::Warning), 0u);
    }
    // Stops here if the file is absent, because the raw connection below would otherwise create an
    // empty one and hide the cause.
    ASSERT_TRUE(fs::is_regular_file(nested));
    // WAL mode is recorded in the database file itself, so a separate connection sees what the
    // store chose.
    RawDatabase raw(nested);
    EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.QueryText("SELECT int_value FROM prefs WHERE key = 'a'"), "1");
}

TEST_F(SqlitePrefsStoreTest, AnEmptyFileIsAFreshStoreNotACorruptOne) {
    // SQLite treats a zero-length file as an empty database, so there is nothing to rescue or
    // report.
    WriteFile(path_, "");
    ScopedLogCapture capture;
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 0u);
    EXPECT_TRUE(MovedAside().empty());
}

// One way to break a file, with the name that marks its round in the test output.
struct Corruption {
    const char* name;
    // Leaves a broken file at the path; returns nothing, the test keeps the bytes it finds there.
    void (*make)(const fs::path& path);
};

void MakeStoreWithRows(const fs::path& path) {
    auto store = SqlitePrefsStore::Open(path.string());
    // The values alone take 200 * 100 = 20000 bytes, which spreads the rows over several 4096-byte
    // blocks for the cases that cut or overwrite the file.
    for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
}

const Corruption kCorruptions[] = {
    {"garbage",
     [](const fs::path& path) { WriteFile(path, std::string("\x13\x37 this is not a database", 25)); }},
    {"header then garbage",
     [](const fs::path& path) {
         // The length of 16 keeps the zero byte that ends the SQLite header text. The file thus
         // starts like a database and fails on what follows.
         WriteFile(path, std::string("SQLite format 3\0", 16) + std::string(8192, '\xAB'));
     }},
    {"truncated",
     [](const fs::path& path) {
         MakeStoreWithRows(path);
         // Keeps the first 4096 bytes and 100 more, so the file ends inside its second block.
         fs::resize_file(path, 4096 + 100);
     }},
    {"page overwritten",
     [](const fs::path& path) {
         MakeStoreWithRows(path);
         std::string bytes = ReadFile(path);
         // The fill below reaches byte 12288, so a shorter file would be written past its end.
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Leaves the first 4096 bytes intact and overwrites the next 8192. The file still opens
         // as a database, and the damage shows up further in.
         std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\x5A');
         WriteFile(path, bytes);
     }},
    {"another program's database",
     [](const fs::path& path) {
         RawDatabase raw(path);
         // This is a healthy SQLite file, so the store has to notice that the tables are not its
         // own.
         raw.Exec("CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
     }},
    {"a later schema version",
     [](const fs::path& path) {
         { auto store = SqlitePrefsStore::Open(path.string()); }
         // The store has already created its schema and closed the file, so the version number is
         // the one thing out of place.
         RawDatabase raw(path);
         raw.Exec("PRAGMA user_version = 99");
     }},
};

TEST_F(SqlitePrefsStoreTest, ACorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (const Corruption& corruption : kCorruptions) {
        SCOPED_TRACE(corruption.name);
        // Emptying the directory lets each round expect the suffix to start again at 1.
        for (auto& entry : fs::directory_iterator(dir_.Path())) fs::remove_all(entry.path());
        corruption.make(path_);
        // Read before the store opens, because opening moves the file away.
        const std::string original = ReadFile(path_);

        ScopedLogCapture capture;
        {
            auto store = OpenStore();
            // This key is among the rows MakeStoreWithRows writes, so in the cases built from it
            // the lost rows must not reappear.
            EXPECT_FALSE(store->HasKey("key1"));
            store->SetInt("fresh", 1);
        }
        const fs::path aside = dir_.Path() / "prefs.sqlite3.corrupt-1";
        ASSERT_TRUE(fs::exists(aside));
        // Compared as a flag: a failure would print megabytes.
        EXPECT_TRUE(ReadFile(aside) == original) << "the moved copy differs from the file found";
        auto errors = capture.Sink().Messages(LogLevel::Error);
        // Stops the test on any other count, since the checks below index the first message.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("corrupt"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("starts from defaults"), std::string::npos) << errors[0];

        // The fresh store is a real one: it keeps what is written to it.
        EXPECT_EQ(OpenStore()->FindInt("fresh"), 1);
        // Still one copy after the reopen, so the replacement file was not itself taken for a
        // corrupt one.
        EXPECT_EQ(MovedAside().size(), 1u);
    }
}

TEST_F(SqlitePrefsStoreTest, EachCorruptCopyKeepsItsOwnName) {
    ScopedLogCapture capture;
    WriteFile(path_, "first garbage");
    // SQLite pairs a database with its log by name, so the log must leave together with the file
    // it belongs to and take the same number.
    WriteFile(dir_.Path() / "prefs.sqlite3-wal", "stale log");
    // The returned store is destroyed at the end of this statement, so the file is closed before
    // new garbage is written over it.
    OpenStore();
    WriteFile(path_, "second garbage");
    OpenStore();
    EXPECT_EQ(ReadFile(dir_.Path() / "prefs.sqlite3.corrupt-1"), "first garbage");
    EXPECT_EQ(ReadFile(dir_.Path() / "prefs.sqlite3.corrupt-1-wal"), "stale log");
    EXPECT_EQ(ReadFile(dir_.Path() / "prefs.sqlite3.corrupt-2"), "second garbage");
    EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 2u);
}

TEST_F(SqlitePrefsStoreTest, AFileThatCannotBeOpenedIsAnErrorNotACorruption) {
    // A directory where the database should be, and a file where its directory should be: neither
    // is the store's to move away.
    fs::create_directory(path_);
    WriteFile(dir_.Path() / "blocker", "a file");
    ScopedLogCapture capture;
    EXPECT_THROW(OpenStore(), PrefsStoreError);
    EXPECT_THROW(SqlitePrefsStore::Open((dir_.Path() / "blocker" / "prefs.sqlite3").string()),
                 PrefsStoreError);
    // The refusal must leave both obstacles in place, with no copy made and no error logged. The
    // exception is the whole report.
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_EQ(ReadFile(dir_.Path() / "blocker"), "a file");
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 0u);
}

// A saved game in a store, then damaged the way a player with a SQLite tool (or a bad disk) would.
const std::vector<std::pair<std::string, std::variant<int, std::string>>> kSavedGame = {
    {"playerpref_player_level", 37},
    {"playerpref_player_coin", 500},
    {"playerpref_player_matrix_unit", "[[1,0,0,0,0],[0,0,0,0,0],[0,0,0,0,11]]"},
    {"sound_on", 1},
};

// The store closes when this returns, so callers may cut or edit the file straight away.
void MakeSavedGame(const fs::path& path, int fillerRows = 0) {
    auto store = SqlitePrefsStore::Open(path.string());
    for (const auto& [key, value] : kSavedGame) {
        // get_if gives null when the variant holds a string, which sends the value to SetString
        // instead.
        if (const int* number = std::get_if<int>(&value))
            store->SetInt(key, *number);
        else
            store->SetString(key, std::get<std::string>(value));
    }
    for (int i = 0; i < fillerRows; ++i)
        store->SetString("filler" + std::to_string(i), std::string(100, 'v'));
}

// Writes past the schema's checks, as a SQLite tool can.
void Damage(const fs::path& path, const char* sql) {
    MakeSavedGame(path);
    RawDatabase raw(path);
    // The setting belongs to this connection, so it has to come before the damaging statement and
    // on the same connection.
    raw.Exec("PRAGMA ignore_check_constraints = 1");
    raw.Exec(sql);
}

// The outcome picks the checks. Salvaged means that the old file is moved aside and its readable
// rows are carried over, Fresh means an empty store with no error, and Refused means that opening
// throws.
struct DamagedStore {
    const char* name;
    void (*damage)(const fs::path& path);
    enum Outcome { Salvaged, Fresh, Refused } outcome;
    // How the log names each row left behind.
    std::vector<std::string> dropped;
    // Rows beyond the damaged one may be gone (a lost page), but none may read back changed.
    bool mayLoseRows = false;
};

const DamagedStore kDamagedStores[] = {
    {"an integer outside the 32-bit range",
     [](const fs::path& path) {
         // One more than the largest 32-bit integer, 2147483647. SQLite stores it without trouble,
         // so the range has to be checked when the row is read back.
         Damage(path, "UPDATE prefs SET int_value = 2147483648 WHERE key = 'playerpref_player_coin'");
     },
     DamagedStore::Salvaged,
     {"'playerpref_player_coin': the integer 2147483648 is out of range"}},
    {"a row of an unknown kind",
     [](const fs::path& path) { Damage(path, "INSERT INTO prefs VALUES ('mystery', 7, 1, NULL)"); },
     DamagedStore::Salvaged,
     {"'mystery': the kind 7 is unknown"}},
    {"a text where an int belongs",
     [](const fs::path& path) {
         Damage(path, "UPDATE prefs SET int_value = 'lots' WHERE key = 'playerpref_player_coin'");
     },
     DamagedStore::Salvaged,
     {"'playerpref_player_coin': an integer key holds no integer"}},
    {"a key that is not text",
     [](const fs::path& path) { Damage(path, "INSERT INTO prefs VALUES (X'00FF', 0, 1, NULL)"); },
     DamagedStore::Salvaged,
     {"X'00FF': the key is not text"}},
    {"a truncated file",
     [](const fs::path& path) {
         MakeSavedGame(path, 300);
         // The 300 filler rows hold at least 30000 bytes of text, so the half that remains should
         // still contain whole rows to recover.
         fs::resize_file(path, fs::file_size(path) / 2);
     },
     DamagedStore::Salvaged,
     {"the rest of the file"},
     true},
    {"a zero-length file", [](const fs::path& path) { WriteFile(path, ""); }, DamagedStore::Fresh, {}},
    // Not a store at all, and not the game's to move away: it reports and exits.
    {"a file that is a directory",
     [](const fs::path& path) { fs::create_directory(path); },
     DamagedStore::Refused,
     {}},
};

TEST_F(SqlitePrefsStoreTest, ADamagedStoreKeepsEveryRowThatReadsBack) {
    for (const DamagedStore& damaged : kDamagedStores) {
        SCOPED_TRACE(damaged.name);
        for (auto& entry : fs::directory_iterator(dir_.Path())) fs::remove_all(entry.path());
        damaged.damage(path_);

        ScopedLogCapture capture;
        if (damaged.outcome == DamagedStore::Refused) {
            EXPECT_THROW(OpenStore(), PrefsStoreError);
            // The directory must be left where it was, as it is not a damaged store.
            EXPECT_TRUE(fs::is_directory(path_));
            EXPECT_TRUE(MovedAside().empty());
            continue;
        }
        auto store = OpenStore();
        if (damaged.outcome == DamagedStore::Fresh) {
            EXPECT_FALSE(store->HasKey("playerpref_player_level"));
            EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 0u);
            EXPECT_TRUE(MovedAside().empty());
            continue;
        }
        EXPECT_EQ(MovedAside().size(), 1u);
        auto errors = capture.Sink().Messages(LogLevel::Error);
        // However many rows are dropped, the damage is reported as one error. The single rows are
        // named in warnings.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("prefs.sqlite3.corrupt-1"), std::string::npos) << errors[0];
        auto warnings = capture.Sink().Messages(LogLevel::Warning);
        for (const std::string& dropped : damaged.dropped) {
            // Each expected text may appear in any warning, and further warnings do not fail the
            // test.
            bool logged = false;
            for (const std::string& warning : warnings)
                logged = logged || warning.find(dropped) != std::string::npos;
            EXPECT_TRUE(logged) << "no warning names " << dropped;
        }

        // What reads back is kept as it was, and the fresh file passes its checks next time.
        store.reset();
        // A second capture keeps the error logged by the first open out of the count for this one.
        ScopedLogCapture reopened;
        store = OpenStore();
        EXPECT_EQ(reopened.Sink().Count(LogLevel::Error), 0u);
        EXPECT_EQ(MovedAside().size(), 1u);
        for (const auto& [key, value] : kSavedGame) {
            SCOPED_TRACE(key);
            // True when the first dropped entry starts with this key in quotes.
            // "'playerpref_player_coin': ..." marks the coin row, while "'mystery': ..." matches
            // no saved key, so there every saved value must read back.
            const bool damagedRow = !damaged.dropped.empty() && damaged.dropped[0].find("'" + key + "'") == 0;
            // An absent row is accepted where the table allows losses. A row that is present still
            // goes on to the exact comparison, so a changed value fails in that case too.
            if (damagedRow || (damaged.mayLoseRows && !store->HasKey(key))) {
                EXPECT_FALSE(store->HasKey(key));
            } else if (const int* number = std::get_if<int>(&value)) {
                EXPECT_EQ(store->FindInt(key), *number);
            } else {
                EXPECT_EQ(store->FindString(key), std::get<std::string>(value));
            }
        }
        if (damaged.mayLoseRows) {
            int kept = 0;
            // Covers the same 300 filler rows that the truncation case writes.
            for (int i = 0; i < 300; ++i) {
                std::optional<std::string> filler = store->FindString("filler" + std::to_string(i));
                if (!filler) continue;
                ++kept;
                EXPECT_EQ(*filler, std::string(100, 'v'));
            }
            EXPECT_GT(kept, 0) << "the half left of the file held rows";
        }
    }
}

TEST_F(SqlitePrefsStoreTest, AFailedWriteThrowsAndKeepsThePreviousValue) {
    auto store = OpenStore();
    store->SetInt("coins", 200);
    {
        // Another connection holding the write lock makes every write fail once the wait runs out.
        RawDatabase other(path_);
        // Takes the write lock at once rather than at the first write, so the store's own writes
        // find it held.
        other.Exec("BEGIN IMMEDIATE");
        EXPECT_THROW(store->SetInt("coins", 300), PrefsStoreError);
        EXPECT_THROW(store->SetString("coins", "many"), PrefsStoreError);
        // Neither 300 nor the text may show, although both calls got as far as trying to write.
        EXPECT_EQ(store->FindInt("coins"), 200);
        other.Exec("ROLLBACK");
    }
    // The store must remain usable after the failures, now that the lock is released.
    store->SetInt("coins", 400);
    store.reset();
    EXPECT_EQ(OpenStore()->FindInt("coins"), 400);
}

// The crash test: a child process writes as fast as it can and is killed at different moments.
// Every value it was known to have committed must be there afterwards, and nothing it never
// wrote may appear.
constexpr int kSlots = 50;

std::string IntKey(int slot) {
    return "k" + std::to_string(slot);
}
std::string TextKey(int slot) {
    return "t" + std::to_string(slot);
}

// Writes value v to slot v % kSlots, the integer first, then its decimal text, then reports the
// pair done with one byte on the pipe. Never returns.
[[noreturn]] void RunWriter(const std::string& path, int start, int progress) {
    // The child leaves through _exit on every path, so it does not run the test program's exit
    // handlers or flush buffers copied from the parent. Code 2 stands for an exception and 3 for
    // running out of values, and the test treats either as a failure because it expects death by
    // SIGKILL.
    try {
        auto store = SqlitePrefsStore::Open(path);
        for (int value = start; value < start + 10'000'000; ++value) {
            int slot = value % kSlots;
            // The order matters. The byte follows both writes, so a reported value is a stored
            // one, and the text follows the integer, so a new text implies a new integer.
            store->SetInt(IntKey(slot), value);
            store->SetString(TextKey(slot), std::to_string(value));
            char done = 1;
            if (write(progress, &done, 1) != 1) _exit(0);  // the test is gone
        }
        _exit(3);
    } catch (...) {
        _exit(2);
    }
}

// Makes sure a child never outlives a failed assertion.
struct ChildProcess {
    pid_t pid = -1;
    ~ChildProcess() {
        // The test for a positive number is essential: kill with 0 signals the caller's whole
        // process group, and with -1 every process it may signal.
        if (pid > 0) {
            kill(pid, SIGKILL);
            // Collects the killed child so that it does not linger as a zombie.
            waitpid(pid, nullptr, 0);
        }
    }
};

std::string Show(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "none";
}

// An absent text is a normal result here and gives no value. A text that is present but is not a
// number the writer could have produced fails the test.
std::optional<int> ParseDecimal(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    try {
        size_t used = 0;
        int value = std::stoi(*text, &used);
        // stoi alone is too lenient. "12x" gives 12 but uses 2 of 3 characters, and "007" gives 7,
        // which prints as "7" and not as "007".
        if (used == text->size() && std::to_string(value) == *text) return value;
    } catch (const std::exception&) {
    }
    ADD_FAILURE() << "not a value the writer wrote: '" << *text << "'";
    return std::nullopt;
}

TEST_F(SqlitePrefsStoreTest, AKilledWriterNeverLosesOrHalfWritesAValue) {
    // What the store held after the previous kill, per slot.
    std::array<std::optional<int>, kSlots> knownInt{};
    std::array<std::optional<int>, kSlots> knownText{};
    int start = 0;
    // Pairs to see committed before the kill: 0 kills the writer while it may still be opening.
    for (long target : {0L, 1L, 7L, 130L, 1200L}) {
        SCOPED_TRACE("killed after " + std::to_string(target) + " reported writes, from value " +
                     std::to_string(start));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        ChildProcess child;
        // The store from the previous round was destroyed at the end of its loop pass. That
        // matters because an SQLite connection must not be carried across a fork.
        child.pid = fork();
        ASSERT_GE(child.pid, 0);
        if (child.pid == 0) {
            close(fds[0]);
            RunWriter(path_.string(), start, fds[1]);
        }
        // The parent has to drop its copy of the write end. Otherwise the pipe would stay open
        // after the child's death and the draining read below would wait forever.
        close(fds[1]);

        long reported = 0;
        char buffer[4096];
        // Each byte stands for one finished pair. A single read may return many, so the count can
        // pass the target.
        while (reported < target) {
            ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got <= 0) break;
            reported += got;
        }
        ASSERT_GE(reported, target) << "the writer stopped on its own";
        ASSERT_EQ(kill(child.pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        // The child has been collected, so its number may be reused. Resetting it keeps the
        // destructor from signalling an unrelated process.
        child.pid = -1;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer status " << status;
        // Whatever it reported before dying counts as committed too.
        for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) reported += got;
        close(fds[0]);

        // Values below `next` were committed and reported; `next` itself may be half done, as the
        // integer alone or the pair, and nothing after it was started.
        const int next = start + static_cast<int>(reported);
        // Slots the writer did not reach this round must still hold what the last round found.
        std::array<std::optional<int>, kSlots> expected = knownInt;
        std::array<std::optional<int>, kSlots> expectedText = knownText;
        // The last 50 values cover each slot once, and older ones have been overwritten. With
        // start 9 and 130 reports, next is 139 and the loop runs from 89 to 138. With fewer than
        // 50 reports it begins at start, and the other slots keep their earlier values.
        for (int value = std::max(start, next - kSlots); value < next; ++value)
            expected[value % kSlots] = expectedText[value % kSlots] = value;

        ScopedLogCapture capture;
        auto store = OpenStore();
        // A kill in the middle of a write must not look like corruption: no error is logged and no
        // file is moved.
        EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 0u);
        EXPECT_TRUE(MovedAside().empty());
        for (int slot = 0; slot < kSlots; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            std::optional<int> number = store->FindInt(IntKey(slot));
            std::optional<int> text = ParseDecimal(store->FindString(TextKey(slot)));
            // With next at 139 this is slot 39, which may hold either the committed 89 or the
            // unreported 139.
            bool inFlight = next % kSlots == slot;
            EXPECT_TRUE(number == expected[slot] || (inFlight && number == next))
                << "integer " << Show(number) << ", committed " << Show(expected[slot]);
            EXPECT_TRUE(text == expectedText[slot] || (inFlight && text == next))
                << "text " << Show(text) << ", committed " << Show(expectedText[slot]);
            // The text is only written after its integer.
            if (text == next) {
                EXPECT_EQ(number, next);
            }
            // Keeps what was found rather than what was expected, because the unreported value may
            // or may not have arrived. The next round compares against the actual state.
            knownInt[slot] = number;
            knownText[slot] = text;
        }
        // Skips the value that may be half written, so no number is written in two rounds.
        start = next + 1;
    }
    // The targets add up to 1338 and each of the five rounds skips one value, so a full run ends
    // at 1343 or higher.
    EXPECT_GT(start, 1200);
}

}  // namespace
