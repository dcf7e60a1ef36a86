#include "engine/prefs/FilePreferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"

namespace eng {
namespace {
constexpr std::string_view kMagic = "prefs 1 ";

// FNV-1a: any single changed byte changes the sum; it guards against damage, not tampering.
uint64_t Checksum(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string Errno() {
    return std::strerror(errno);
}

enum class FileRead { Ok, Missing, Failed };

FileRead ReadWhole(const std::string& path, std::string& out, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return FileRead::Missing;
        error = Errno();
        return FileRead::Failed;
    }
    out.clear();
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Errno();
            ::close(fd);
            return FileRead::Failed;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return FileRead::Ok;
}

bool WriteDurably(const std::string& path, std::string_view bytes, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + path + ": " + Errno();
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot write " + path + ": " + Errno();
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = "cannot sync " + path + ": " + Errno();
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = "cannot close " + path + ": " + Errno();
        return false;
    }
    return true;
}

bool SyncFolder(const std::string& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open folder " + folder + ": " + Errno();
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) error = "cannot sync folder " + folder + ": " + Errno();
    ::close(fd);
    return ok;
}

// The backup is the file the store held before this flush: a second name for it where the file
// system allows, else a synced copy.
bool KeepAsBackup(const std::string& from, const std::string& backupTemp, const std::string& backup,
                  std::string& error) {
    ::unlink(backupTemp.c_str());
    if (::link(from.c_str(), backupTemp.c_str()) != 0) {
        std::string bytes, readError;
        if (ReadWhole(from, bytes, readError) != FileRead::Ok) {
            error = "cannot read " + from + " to back it up: " + readError;
            return false;
        }
        if (!WriteDurably(backupTemp, bytes, error)) return false;
    }
    if (::rename(backupTemp.c_str(), backup.c_str()) != 0) {
        error = "cannot rename " + backupTemp + ": " + Errno();
        return false;
    }
    return true;
}

Json EncodeValue(const PrefValue& value) {
    if (auto* s = std::get_if<std::string>(&value)) return Json{{"s", *s}};
    if (auto* i = std::get_if<int>(&value)) return Json{{"i", *i}};
    float f = std::get<float>(value);
    if (std::isfinite(f)) return Json{{"f", JsonFloat(f)}};
    return Json{{"f", std::isnan(f) ? "nan" : (f > 0 ? "inf" : "-inf")}};
}

bool DecodeValue(const Json& j, PrefValue& out) {
    if (!j.is_object() || j.size() != 1) return false;
    auto it = j.begin();
    if (it.key() == "s" && it->is_string()) {
        out = it->get<std::string>();
    } else if (it.key() == "i" && it->is_number_integer()) {
        int64_t v = it->get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
    } else if (it.key() == "f" && it->is_number()) {
        out = static_cast<float>(it->get<double>());
    } else if (it.key() == "f" && it->is_string()) {
        const auto& s = it->get_ref<const std::string&>();
        if (s == "nan")
            out = NAN;
        else if (s == "inf" || s == "-inf")
            out = s == "inf" ? INFINITY : -INFINITY;
        else
            return false;
    } else {
        return false;
    }
    return true;
}
}  // namespace

namespace prefs_file {

std::string Encode(const PrefTable& values) {
    Json body = Json::object();
    for (const auto& [key, value] : values) body[key] = EncodeValue(value);
    std::string text = DumpJsonText(body);
    char sum[17];
    auto end = std::to_chars(sum, sum + 16, Checksum(text), 16).ptr;
    return std::string(kMagic) + std::to_string(text.size()) + " " + std::string(sum, end) + "\n" + text;
}

ReadResult Decode(const std::string& bytes, PrefTable& out, std::string& why) {
    if (bytes.compare(0, kMagic.size(), kMagic) != 0) {
        why = "it does not start with \"" + std::string(kMagic) + "\"";
        return ReadResult::Damaged;
    }
    size_t newline = bytes.find('\n');
    if (newline == std::string::npos) {
        why = "its header line is cut off";
        return ReadResult::Damaged;
    }
    const char* p = bytes.data() + kMagic.size();
    const char* headerEnd = bytes.data() + newline;
    size_t length = 0;
    uint64_t sum = 0;
    auto r1 = std::from_chars(p, headerEnd, length);
    if (r1.ec != std::errc() || r1.ptr >= headerEnd || *r1.ptr != ' ') {
        why = "its header has no length";
        return ReadResult::Damaged;
    }
    auto r2 = std::from_chars(r1.ptr + 1, headerEnd, sum, 16);
    if (r2.ec != std::errc() || r2.ptr != headerEnd) {
        why = "its header has no checksum";
        return ReadResult::Damaged;
    }
    std::string_view body(bytes.data() + newline + 1, bytes.size() - newline - 1);
    if (body.size() != length) {
        why = "it holds " + std::to_string(body.size()) + " bytes of values where its header says " +
              std::to_string(length);
        return ReadResult::Damaged;
    }
    if (Checksum(body) != sum) {
        why = "its checksum does not match";
        return ReadResult::Damaged;
    }
    Json json;
    try {
        json = Json::parse(body);
    } catch (const Json::parse_error& e) {
        why = std::string("its values are not JSON (") + e.what() + ")";
        return ReadResult::Damaged;
    }
    if (!json.is_object()) {
        why = "its values are not a JSON object";
        return ReadResult::Damaged;
    }
    PrefTable values;
    for (auto it = json.begin(); it != json.end(); ++it) {
        PrefValue v;
        if (!DecodeValue(*it, v)) {
            why = "the value of \"" + it.key() + "\" is not a string, int or float entry";
            return ReadResult::Damaged;
        }
        values.emplace(it.key(), std::move(v));
    }
    out = std::move(values);
    return ReadResult::Ok;
}

}  // namespace prefs_file

FilePreferences::FilePreferences(std::string folder, std::string name) : folder_(std::move(folder)) {
    if (folder_.empty()) folder_ = ".";
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) Log::Error(LogText("Preferences: cannot make the folder ", folder_, ": ", ec.message()));
    std::string base = folder_ + "/" + name;
    main_ = base + ".dat";
    backup_ = base + ".bak";
    temp_ = base + ".tmp";
    backupTemp_ = base + ".bak.tmp";
    Load();
}

FilePreferences::~FilePreferences() {
    if (dirty_) Flush();
}

bool FilePreferences::MoveAside(const std::string& path) {
    for (int n = 1; n < 10000; ++n) {
        std::string target = path + ".corrupt-" + std::to_string(n);
        struct stat st;
        if (::lstat(target.c_str(), &st) == 0) continue;
        if (::rename(path.c_str(), target.c_str()) != 0) break;
        std::string error;
        SyncFolder(folder_, error);
        Log::Error(LogText("Preferences: kept the damaged file as ", target));
        return true;
    }
    Log::Error(LogText("Preferences: cannot move the damaged file ", path, " aside: ", Errno(),
                       "; nothing will be written over it"));
    return false;
}

void FilePreferences::Load() {
    auto tryRead = [&](const std::string& path, PrefTable& out) {
        std::string bytes, error;
        FileRead read = ReadWhole(path, bytes, error);
        if (read == FileRead::Missing) return prefs_file::ReadResult::Missing;
        if (read == FileRead::Failed) {
            Log::Error(LogText("Preferences: cannot read ", path, ": ", error));
            blocked_ = "cannot read " + path + ": " + error;
            return prefs_file::ReadResult::Damaged;
        }
        std::string why;
        auto result = prefs_file::Decode(bytes, out, why);
        if (result == prefs_file::ReadResult::Damaged) {
            Log::Error(LogText("Preferences: ", path, " does not read: ", why));
            if (!MoveAside(path)) blocked_ = "the damaged file " + path + " could not be moved aside";
        }
        return result;
    };
    PrefTable values;
    auto main = tryRead(main_, values);
    if (main == prefs_file::ReadResult::Ok) {
        values_ = std::move(values);
        loadedFrom_ = "store";
        onDisk_ = true;
        return;
    }
    auto backup = tryRead(backup_, values);
    if (backup == prefs_file::ReadResult::Ok) {
        values_ = std::move(values);
        loadedFrom_ = "backup";
        Log::Warning(LogText("Preferences: restored from the backup ", backup_));
    } else if (main == prefs_file::ReadResult::Damaged) {
        Log::Error("Preferences: no readable backup either; starting empty");
    }
}

bool FilePreferences::SafeToReplace(const std::string& path, std::string& error) {
    std::string bytes, readError;
    FileRead read = ReadWhole(path, bytes, readError);
    if (read == FileRead::Missing) return true;
    if (read == FileRead::Failed) {
        error = "cannot read " + path + ": " + readError;
        return false;
    }
    PrefTable check;
    std::string why;
    if (prefs_file::Decode(bytes, check, why) == prefs_file::ReadResult::Ok) return true;
    Log::Error(LogText("Preferences: ", path, " does not read: ", why));
    if (MoveAside(path)) return true;
    blocked_ = error = "the damaged file " + path + " could not be moved aside";
    return false;
}

bool FilePreferences::Flush() {
    if (!dirty_ && onDisk_) return true;
    if (!blocked_.empty()) {
        Log::Error("Preferences: not written: " + blocked_);
        return false;
    }
    std::string error;
    auto fail = [&] {
        Log::Error("Preferences: not written: " + error);
        ::unlink(temp_.c_str());
        return false;
    };
    if (!WriteDurably(temp_, prefs_file::Encode(values_), error)) return fail();
    // The store and the backup are each either good or moved aside before they are replaced.
    if (!SafeToReplace(main_, error) || !SafeToReplace(backup_, error)) return fail();
    struct stat st;
    if (::lstat(main_.c_str(), &st) == 0 && !KeepAsBackup(main_, backupTemp_, backup_, error)) return fail();
    if (::rename(temp_.c_str(), main_.c_str()) != 0) {
        error = "cannot rename " + temp_ + ": " + Errno();
        return fail();
    }
    if (!SyncFolder(folder_, error)) Log::Warning("Preferences: " + error);
    dirty_ = false;
    onDisk_ = true;
    return true;
}

}  // namespace eng
