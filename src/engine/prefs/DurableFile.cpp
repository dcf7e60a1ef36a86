/*
 * Wraps the POSIX file calls so that data reaches the disk before a caller relies on it. A caller
 * writes a temporary file with WriteSynced, renames it into place, then calls SyncFolder, because
 * syncing a file does not make its name durable. Failures come back as a result plus an error text
 * built from errno.
 */
#include "engine/prefs/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng::durable {

// Call it straight after the failure, since a later system call may change errno.
std::string LastError() {
    return std::strerror(errno);
}

FileRead ReadWhole(const std::string& path, std::string& out, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is a normal answer, not an error: `error` and `out` are left untouched.
        if (errno == ENOENT) return FileRead::Missing;
        error = LastError();
        return FileRead::Failed;
    }
    out.clear();
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = LastError();
            ::close(fd);
            return FileRead::Failed;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return FileRead::Ok;
}

bool WriteSynced(const std::string& path, std::string_view bytes, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + path + ": " + LastError();
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked: if 60 of 100 go out, the next round starts at
        // offset 60 with 40 left.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot write " + path + ": " + LastError();
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = "cannot sync " + path + ": " + LastError();
        ::close(fd);
        return false;
    }
    // Close can also report a failed write, so its result counts.
    if (::close(fd) != 0) {
        error = "cannot close " + path + ": " + LastError();
        return false;
    }
    return true;
}

bool SyncFolder(const std::string& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open folder " + folder + ": " + LastError();
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    // The text is taken before the close below can overwrite errno.
    if (!ok) error = "cannot sync folder " + folder + ": " + LastError();
    ::close(fd);
    return ok;
}

// The backup is the file the store held before this flush: a second name for it where the file
// system allows, else a synced copy.
bool KeepAsBackup(const std::string& from, const std::string& backupTemp, const std::string& backup,
                  std::string& error) {
    ::unlink(backupTemp.c_str());
    // A link copies no data, and it fails if the name exists, which is why an old temporary is
    // unlinked first. Sharing the data is fine as long as the store is replaced by rename and not
    // written in place.
    if (::link(from.c_str(), backupTemp.c_str()) != 0) {
        std::string bytes, readError;
        if (ReadWhole(from, bytes, readError) != FileRead::Ok) {
            error = "cannot read " + from + " to back it up: " + readError;
            return false;
        }
        if (!WriteSynced(backupTemp, bytes, error)) return false;
    }
    if (::rename(backupTemp.c_str(), backup.c_str()) != 0) {
        error = "cannot rename " + backupTemp + ": " + LastError();
        return false;
    }
    return true;
}

}  // namespace eng::durable
