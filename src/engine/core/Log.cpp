/*
 * Sends a line to up to three places: a bounded list in memory, stderr and an optional file. Write
 * stores the raw text first, then strips the tags from a length-limited copy and uses that for
 * both outputs. The file's size is counted as lines are written, and a line that would pass the
 * cap moves the old file aside first. OpenFile sets the path and cap that later rotations rely on.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

namespace eng {
namespace {
constexpr size_t kMaxRecent = 2000;

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> recent;
    FILE* file = nullptr;
    std::string path;
    size_t fileBytes = 0;
    size_t fileCap = Log::kDefaultFileCap;
    LogLevel consoleLevel = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

// Keeps the current file as the one previous file and starts a new one; called with the lock held.
void RotateLogFile(LogState& s) {
    if (s.file) std::fclose(s.file);
    // With an error code, a failed rename is ignored instead of throwing out of a log call.
    std::error_code ec;
    std::filesystem::rename(s.path, s.path + ".1", ec);
    // Where the old file could not be kept aside it is started again rather than left to grow.
    s.file = std::fopen(s.path.c_str(), "w");
    s.fileBytes = 0;
}

bool IsTagName(std::string_view name) {
    static constexpr std::string_view kTags[] = {"b", "i", "u", "s", "color", "size", "sprite", "material"};
    for (auto tag : kTags)
        if (name == tag) return true;
    return false;
}
}  // namespace

// Drops a tag only if its name is known, so "<b>x</b> <foo>" becomes "x <foo>". A '<' with no '>'
// after it stays as text.
std::string Log::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view inner = text.substr(i + 1, close - i - 1);
                if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
                // The name ends at '=' or a space, so "color=#ff0000" gives "color"; with neither,
                // the whole inner text is the name.
                size_t end = inner.find_first_of("= ");
                if (IsTagName(inner.substr(0, end))) {
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.recent.push_back({level, std::string(text)});
    if (s.recent.size() > kMaxRecent) s.recent.pop_front();
    // Cutting before stripping bounds the work on a huge line, while the list above keeps the full
    // text.
    std::string plain = StripTags(text.substr(0, kMaxLineBytes));
    if (text.size() > kMaxLineBytes) plain += LogText(" ... (", text.size(), " bytes in all)");
    if (level >= s.consoleLevel) std::fprintf(stderr, "[%s] %s\n", LevelName(level), plain.c_str());
    if (s.file) {
        // The 4 counts two brackets, a space and the newline: "[info] hi" takes 2 + 4 + 4 = 10
        // bytes.
        size_t bytes = plain.size() + std::string_view(LevelName(level)).size() + 4;
        // An empty file is not rotated, so a line larger than the cap is still written.
        if (s.fileBytes > 0 && s.fileBytes + bytes > s.fileCap) RotateLogFile(s);
        // Rotation may fail to reopen the file and leave it null.
        if (s.file) {
            std::fprintf(s.file, "[%s] %s\n", LevelName(level), plain.c_str());
            std::fflush(s.file);
            s.fileBytes += bytes;
        }
    }
}

std::string Log::Digest(std::string_view text) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    char hex[12];
    std::snprintf(hex, sizeof hex, "#%08x", hash);
    return LogText(text.size(), " bytes ", hex);
}

void Log::OpenFile(const std::string& path, size_t capBytes) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.path = path;
    s.fileCap = capBytes > 0 ? capBytes : kDefaultFileCap;
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    // A file that does not exist yet gives an error here and counts as empty.
    s.fileBytes = ec ? 0 : static_cast<size_t>(size);
    s.file = std::fopen(path.c_str(), "a");
    if (s.file && s.fileBytes >= s.fileCap) RotateLogFile(s);
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}

const std::deque<LogLine>& Log::Recent() {
    return State().recent;
}

void Log::ClearRecent() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.recent.clear();
}

// Searches the text as logged, so "x y" does not match "<b>x</b> y".
bool Log::Contains(std::string_view needle) {
    for (const auto& line : State().recent)
        if (line.text.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace eng
