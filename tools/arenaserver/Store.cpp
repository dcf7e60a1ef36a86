/*
 * Runs each store operation as one short-lived prepared statement on a single SQLite connection.
 * The constructor opens the connection and creates the missing tables without locking, since no
 * other thread can hold the object yet. From then on a public method takes mutex_ first and
 * prepares, binds and steps inside it, so the statement is finalized before the lock is released.
 * Rows are copied into plain values before the method returns, and a failed prepare, step or exec
 * comes out as std::runtime_error.
 */
#include "Store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace arenaserver {
namespace {

// One prepared statement; values go in by Bind, never into the SQL text.
class Statement {
  public:
    // A failed prepare leaves stmt_ null, so throwing here leaks nothing even though the
    // destructor will not run.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("arena store: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameter indexes count from 1, while the columns in Int and Text count from 0.
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string may go away before Step. The
    // explicit length keeps any zero bytes inside the text.
    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    // True while a row is there to read.
    bool Step() {
        // An INSERT, UPDATE or DELETE runs to its end in this one call and gives SQLITE_DONE, so
        // writers ignore the false they get back.
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) throw std::runtime_error(std::string("arena store: ") + sqlite3_errmsg(db_));
        return false;
    }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) const {
        // The text must be fetched before sqlite3_column_bytes is asked for its length, as
        // fetching may convert the value and change its size. A NULL column reads as an empty
        // string.
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                    : std::string();
    }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// ReadDuck reads these by position, so a change of order here needs the same change there.
constexpr const char* kDuckColumns = "id, name, appearance, stats, total_level, badge, clean_name";

Duck ReadDuck(const Statement& s) {
    Duck d;
    d.id = s.Int(0);
    d.name = s.Text(1);
    d.appearance = s.Text(2);
    d.stats = s.Text(3);
    d.totalLevel = static_cast<int>(s.Int(4));
    d.badge = s.Text(5);
    d.cleanName = s.Text(6);
    return d;
}

}  // namespace

// A first id below 1 is raised to 1, which keeps 0 free for the side of a result that is not a
// player.
Store::Store(const std::string& path, int64_t firstId) : firstId_(firstId < 1 ? 1 : firstId) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the close. The handle is null
        // only when SQLite could not allocate it, and closing null does nothing.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("arena store: cannot open " + path + ": " + why);
    }
    // Waits up to two seconds for a lock held by another connection to the same file before a
    // statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    try {
        CreateTables();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here.
        sqlite3_close(db_);
        throw;
    }
}

void Store::CreateTables() {
    Exec(
        "CREATE TABLE IF NOT EXISTS ducks (id INTEGER PRIMARY KEY, name TEXT NOT NULL, appearance TEXT NOT "
        "NULL,"
        " stats TEXT NOT NULL, total_level INTEGER NOT NULL, badge TEXT NOT NULL, clean_name TEXT NOT NULL)");
    Exec(
        "CREATE TABLE IF NOT EXISTS results (tbl TEXT NOT NULL, winner INTEGER NOT NULL, loser INTEGER NOT "
        "NULL,"
        " points INTEGER NOT NULL, at INTEGER NOT NULL)");
    // Matches the filter in Results: one table, then a range of times.
    Exec("CREATE INDEX IF NOT EXISTS results_by_table ON results (tbl, at)");
    Exec("CREATE TABLE IF NOT EXISTS banned_words (word TEXT PRIMARY KEY)");
    Exec("CREATE TABLE IF NOT EXISTS saves (code TEXT PRIMARY KEY, data TEXT NOT NULL)");
}

Store::~Store() {
    // No Statement outlives the method that made it, so none is left open to make this close fail.
    sqlite3_close(db_);
}

void Store::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("arena store: " + why);
    }
}

int64_t Store::AddDuck(Duck duck) {
    // Held over both statements, so two uploads at once cannot work out the same id.
    std::lock_guard lock(mutex_);
    // One above the highest id in use, or the first id if that is larger. With ducks up to 7 and a
    // first id of 100 this gives 100, then 101. COALESCE turns the NULL of an empty table into 0.
    // Gaps below the highest id are not refilled.
    Statement next(db_, "SELECT MAX(COALESCE((SELECT MAX(id) FROM ducks), 0) + 1, ?1)");
    next.Bind(1, firstId_).Step();
    duck.id = next.Int(0);
    Statement insert(db_,
                     "INSERT INTO ducks (id, name, appearance, stats, total_level, badge, clean_name)"
                     " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    insert.Bind(1, duck.id).Bind(2, duck.name).Bind(3, duck.appearance).Bind(4, duck.stats);
    insert.Bind(5, static_cast<int64_t>(duck.totalLevel)).Bind(6, duck.badge).Bind(7, duck.cleanName).Step();
    return duck.id;
}

bool Store::UpdateDuck(const Duck& duck) {
    std::lock_guard lock(mutex_);
    Statement update(db_,
                     "UPDATE ducks SET name = ?2, appearance = ?3, stats = ?4, total_level = ?5,"
                     " badge = ?6, clean_name = ?7 WHERE id = ?1");
    update.Bind(1, duck.id).Bind(2, duck.name).Bind(3, duck.appearance).Bind(4, duck.stats);
    update.Bind(5, static_cast<int64_t>(duck.totalLevel)).Bind(6, duck.badge).Bind(7, duck.cleanName).Step();
    // Counts the rows matched, so writing the values a duck already has still returns true. The
    // count belongs to the connection, so it is read before the lock is released.
    return sqlite3_changes(db_) > 0;
}

std::optional<Duck> Store::GetDuck(int64_t id) {
    std::lock_guard lock(mutex_);
    Statement s(db_, (std::string("SELECT ") + kDuckColumns + " FROM ducks WHERE id = ?1").c_str());
    if (!s.Bind(1, id).Step()) return std::nullopt;
    return ReadDuck(s);
}

std::vector<Duck> Store::AllDucks() {
    std::lock_guard lock(mutex_);
    Statement s(db_, (std::string("SELECT ") + kDuckColumns + " FROM ducks ORDER BY id").c_str());
    std::vector<Duck> ducks;
    while (s.Step()) ducks.push_back(ReadDuck(s));
    return ducks;
}

bool Store::DeleteDuck(int64_t id) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "DELETE FROM ducks WHERE id = ?1");
    s.Bind(1, id).Step();
    return sqlite3_changes(db_) > 0;
}

int64_t Store::DuckCount() {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT COUNT(*) FROM ducks");
    s.Step();
    return s.Int(0);
}

void Store::AddResult(const Result& r) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "INSERT INTO results (tbl, winner, loser, points, at) VALUES (?1, ?2, ?3, ?4, ?5)");
    s.Bind(1, r.table).Bind(2, r.winner).Bind(3, r.loser).Bind(4, r.points).Bind(5, r.at).Step();
}

std::vector<Result> Store::Results(const std::string& table, int64_t since) {
    std::lock_guard lock(mutex_);
    // Rows come in the order they were added, which can differ from the order of their stamps when
    // the clock has been set back.
    Statement s(
        db_, "SELECT tbl, winner, loser, points, at FROM results WHERE tbl = ?1 AND at >= ?2 ORDER BY rowid");
    s.Bind(1, table).Bind(2, since);
    std::vector<Result> out;
    while (s.Step()) out.push_back({s.Text(0), s.Int(1), s.Int(2), s.Int(3), s.Int(4)});
    return out;
}

void Store::AddBannedWord(const std::string& word) {
    std::lock_guard lock(mutex_);
    // Adding a word that is already there changes nothing and is no error.
    Statement s(db_, "INSERT OR IGNORE INTO banned_words (word) VALUES (?1)");
    s.Bind(1, word).Step();
}

std::vector<std::string> Store::BannedWords() {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT word FROM banned_words ORDER BY word");
    std::vector<std::string> out;
    while (s.Step()) out.push_back(s.Text(0));
    return out;
}

bool Store::PutSave(const std::string& code, const std::string& data) {
    std::lock_guard lock(mutex_);
    // The primary key does the check and the write in one step: a code already taken leaves the
    // old row alone and changes no rows, which becomes false below.
    Statement s(db_, "INSERT OR IGNORE INTO saves (code, data) VALUES (?1, ?2)");
    s.Bind(1, code).Bind(2, data).Step();
    return sqlite3_changes(db_) > 0;
}

std::optional<std::string> Store::GetSave(const std::string& code) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT data FROM saves WHERE code = ?1");
    if (!s.Bind(1, code).Step()) return std::nullopt;
    return s.Text(0);
}

}  // namespace arenaserver
