#pragma once
// The developer log: lines go to stderr (rich-text colour tags stripped) and to a log file in the
// data folder. Players never see it; tests read the recent lines to check what was reported.
// The file is bounded: past its cap it is kept as "<path>.1" (one previous file) and started
// afresh, and a single line longer than kMaxLineBytes is cut.
#include <cstdint>
#include <deque>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel : uint8_t { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
    LogLevel level;
    std::string text;  // as logged, tags kept
};

class Log {
  public:
    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    static constexpr size_t kDefaultFileCap = size_t{4} << 20;
    static constexpr size_t kMaxLineBytes = size_t{16} << 10;

    // Opens (appending) the log file; lines before this only reach stderr and memory. A file
    // already over `capBytes` is rotated first.
    static void OpenFile(const std::string& path, size_t capBytes = kDefaultFileCap);
    static void CloseFile();
    // Lines below this level are not printed to stderr (they are still kept in memory).
    static void SetConsoleLevel(LogLevel level);

    // The most recent lines, oldest first (bounded).
    static const std::deque<LogLine>& Recent();
    static void ClearRecent();
    // True when a recent line contains the given text.
    static bool Contains(std::string_view needle);

    // What the log says of a profile, a slot or a reply instead of its text: "2048 bytes #1a2b3c4d"
    // (its size and a short hash, enough to tell two apart).
    static std::string Digest(std::string_view text);

    // "<color=#ff0000>x</color> <b>y</b>" -> "x y".
    static std::string StripTags(std::string_view text);
};

// Builds a log line from several parts: LogText("loaded ", n, " items").
template <typename... Parts>
std::string LogText(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

}  // namespace eng
