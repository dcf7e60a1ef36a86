/*
 * Keeps the preferences in memory and saves them through a store file, a backup and temporary
 * files. Load fills values_ at construction, trying the store and then the backup. Later changes
 * are only noted by key until HandOver submits them to the writer, which calls back WriteStore
 * with the bytes to save. Each submission has a ticket, and DeliverOutcomes turns finished tickets
 * into flags and callbacks. A file that cannot be read or moved aside blocks all writing, so that
 * it is not overwritten.
 */
#include "engine/prefs/FilePreferences.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/prefs/DurableFile.h"

namespace eng {
using durable::FileRead;
using durable::LastError;
using durable::ReadWhole;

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
    // Must follow Load, because the writer is given the loaded values and whether the store
    // already holds them. Its callback uses this object, so the destructor ends the writer while
    // the other members still exist.
    writer_ = std::make_unique<PrefsWriter>(values_, onDisk_,
                                            [this](const std::string& bytes) { return WriteStore(bytes); });
}

FilePreferences::~FilePreferences() {
    if (dirty_) Flush();
    // Whoever waited on a write is gone with the game; the writer finishes what it holds first.
    writer_.reset();
}

bool FilePreferences::Blocked(std::string* why) const {
    // The reason is guarded because WriteStore, called by the writer, reads and sets it too. An
    // empty reason means writing is allowed.
    std::lock_guard lock(blockedMutex_);
    if (why) *why = blocked_;
    return !blocked_.empty();
}

void FilePreferences::Block(std::string why) {
    std::lock_guard lock(blockedMutex_);
    blocked_ = std::move(why);
}

void FilePreferences::Changed(std::string_view operation, std::string_view key) {
    if (operation == "DeleteAll") {
        // Clearing covers every key noted so far, so they are dropped. Changing a, deleting all
        // and then changing b hands over a clear plus b alone.
        clearedAll_ = true;
        changedKeys_.clear();
    } else {
        changedKeys_.emplace(key);
    }
}

uint64_t FilePreferences::HandOver() {
    PrefsChanges changes;
    changes.clearAll = clearedAll_;
    changes.entries.reserve(changedKeys_.size());
    for (const auto& key : changedKeys_) {
        auto it = values_.find(key);
        // Takes the value as it is now, not as it was when the change was noted. A key no longer
        // in the table goes out as nullopt, meaning deleted.
        changes.entries.emplace_back(key, it == values_.end() ? std::nullopt : std::optional(it->second));
    }
    changedKeys_.clear();
    clearedAll_ = false;
    dirty_ = false;
    // Stays false until the outcome of this ticket says the write succeeded.
    onDisk_ = false;
    lastTicket_ = writer_->Submit(std::move(changes));
    return lastTicket_;
}

void FilePreferences::DeliverOutcomes() {
    if (!onDisk_ && lastTicket_)
        if (auto written = writer_->Outcome(lastTicket_)) {
            onDisk_ = *written;
            if (!*written) dirty_ = true;  // kept for the next save
        }
    if (waiting_.empty()) return;
    // Finished callbacks are collected first and run after the loop, because one that calls
    // FlushLater adds to waiting_ and could invalidate the iterator.
    std::vector<std::pair<bool, std::function<void(bool)>>> ready;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        auto written = writer_->Outcome(it->first);
        if (!written) {
            ++it;
            continue;
        }
        ready.emplace_back(*written, std::move(it->second));
        it = waiting_.erase(it);
    }
    // A `done` may save again.
    for (auto& [written, done] : ready)
        if (done) done(written);
}

void FilePreferences::FlushLater(std::function<void(bool written)> done) {
    // Not dirty is not enough: an earlier write may still be under way or the store may not hold
    // the values yet. Then a new ticket is taken and `done` waits for it.
    if (!dirty_ && onDisk_) {
        if (done) done(true);
        return;
    }
    waiting_.emplace_back(HandOver(), std::move(done));
}

void FilePreferences::WaitForWrites() {
    if (lastTicket_) writer_->Wait(lastTicket_);
    DeliverOutcomes();
}

bool FilePreferences::MoveAside(const std::string& path) {
    for (int n = 1; n < 10000; ++n) {
        std::string target = path + ".corrupt-" + std::to_string(n);
        struct stat st;
        // Finds the first free number, since rename would replace an earlier damaged copy: with 1
        // and 2 taken, the file becomes ".corrupt-3". lstat also counts a dangling symbolic link
        // as taken.
        if (::lstat(target.c_str(), &st) == 0) continue;
        if (::rename(path.c_str(), target.c_str()) != 0) break;
        std::string error;
        durable::SyncFolder(folder_, error);
        Log::Error(LogText("Preferences: kept the damaged file as ", target));
        return true;
    }
    Log::Error(LogText("Preferences: cannot move the damaged file ", path, " aside: ", LastError(),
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
            // The contents are unknown here, so the file stays where it is and writing is blocked,
            // unlike a file that was read but does not decode.
            Block("cannot read " + path + ": " + error);
            return prefs_file::ReadResult::Damaged;
        }
        std::string why;
        auto result = prefs_file::Decode(bytes, out, why);
        if (result == prefs_file::ReadResult::Damaged) {
            Log::Error(LogText("Preferences: ", path, " does not read: ", why));
            if (!MoveAside(path)) Block("the damaged file " + path + " could not be moved aside");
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
    // Reached when the store is missing as well as when it is damaged. If both files are missing,
    // the game starts empty without a message.
    auto backup = tryRead(backup_, values);
    if (backup == prefs_file::ReadResult::Ok) {
        values_ = std::move(values);
        loadedFrom_ = "backup";
        Log::Warning(LogText("Preferences: restored from the backup ", backup_));
    } else if (main == prefs_file::ReadResult::Damaged) {
        Log::Error("Preferences: no readable backup either; starting empty");
    }
}

std::string FilePreferences::OpenProblem() const {
    // Asked first, because a block matters more to the player than a restored backup.
    if (Blocked())
        return "The saved games could not be read from this device, so nothing can be saved until they "
               "can. Your ducks on it are left as they are.";
    if (loadedFrom_ == "backup")
        return "The save file was damaged, so your saved games were restored from its backup copy.";
    return {};
}

// True means that replacing the path loses nothing: it is missing, decodes properly or has just
// been moved aside. A failed read refuses this write without blocking later ones; a damaged file
// that cannot be moved does block them.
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
    error = "the damaged file " + path + " could not be moved aside";
    Block(error);
    return false;
}

bool FilePreferences::Flush() {
    if (!dirty_ && onDisk_) return true;
    // Waits for its own ticket, then delivers outcomes, so callbacks from earlier FlushLater calls
    // may run before this returns.
    bool written = writer_->Wait(HandOver());
    DeliverOutcomes();
    return written;
}

bool FilePreferences::WriteStore(const std::string& bytes) {
    std::string error;
    if (Blocked(&error)) {
        Log::Error("Preferences: not written: " + error);
        return false;
    }
    auto fail = [&] {
        Log::Error("Preferences: not written: " + error);
        ::unlink(temp_.c_str());
        return false;
    };
    // The new bytes are complete and synced under the temporary name before the store or backup is
    // touched, so a failure up to the final rename leaves the old store in place or moved aside.
    if (!durable::WriteSynced(temp_, bytes, error)) return fail();
    // The store and the backup are each either good or moved aside before they are replaced.
    if (!SafeToReplace(main_, error) || !SafeToReplace(backup_, error)) return fail();
    struct stat st;
    // With no store, on a first save or after a damaged one was moved aside, this step is skipped
    // and a good backup stays as it is.
    if (::lstat(main_.c_str(), &st) == 0 && !durable::KeepAsBackup(main_, backupTemp_, backup_, error))
        return fail();
    // Rename swaps the store in one step, so a reader finds either the old file or the new one.
    if (::rename(temp_.c_str(), main_.c_str()) != 0) {
        error = "cannot rename " + temp_ + ": " + LastError();
        return fail();
    }
    // Only a warning, since the new store is already in place under its name.
    if (!durable::SyncFolder(folder_, error)) Log::Warning("Preferences: " + error);
    return true;
}

}  // namespace eng
