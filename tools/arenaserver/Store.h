#pragma once
// What the server keeps: the ducks, the results of every race and battle, the banned words and the
// transferred saves, in one SQLite database (a file, or memory for tests). Every statement takes
// its values as bound parameters; no text from a request is ever part of the SQL. One connection,
// used under a lock, since the HTTP handlers run on several threads.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Records.h"

struct sqlite3;

namespace arenaserver {

struct Result {
    std::string table;   // "RaceResults" or "BattleResults"
    int64_t winner = 0;  // 0 is the side that is not a player
    int64_t loser = 0;
    int64_t points = 0;
    int64_t at = 0;  // seconds since 1970
};

class Store {
  public:
    // ":memory:" for a database that ends with the server. Throws std::runtime_error when the
    // database cannot be opened or set up.
    explicit Store(const std::string& path, int64_t firstId = 1);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Stores a new duck under the next free id (never below the first id) and returns it.
    int64_t AddDuck(Duck duck);
    // Overwrites the duck with that id; false when there is none.
    bool UpdateDuck(const Duck& duck);
    std::optional<Duck> GetDuck(int64_t id);
    std::vector<Duck> AllDucks();
    bool DeleteDuck(int64_t id);
    int64_t DuckCount();

    void AddResult(const Result& result);
    // The results of one table stamped at or after `since`.
    std::vector<Result> Results(const std::string& table, int64_t since);

    void AddBannedWord(const std::string& word);
    std::vector<std::string> BannedWords();

    // Saves under a lower-case code; Put refuses (false) to replace a save held under that code.
    bool PutSave(const std::string& code, const std::string& data);
    std::optional<std::string> GetSave(const std::string& code);

  private:
    void CreateTables();
    void Exec(const char* sql);
    sqlite3* db_ = nullptr;
    int64_t firstId_ = 1;
    std::mutex mutex_;
};

}  // namespace arenaserver
