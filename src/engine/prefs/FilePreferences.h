#pragma once
// The preferences store on disk: one file in a folder, written so that no crash or power cut can
// lose or corrupt what was flushed.
//
// Saves are written on the store's writer thread (PrefsWriter.h): FlushLater returns at once, Flush
// waits. Each write puts a temporary file beside the store, syncs it, keeps the current file as the
// backup (a hard link, or a synced copy where links are not possible), renames the temporary file
// over the store and syncs the folder. Opening reads the store, or the backup when the store is
// missing or does not read; a file that does not read is moved aside (".corrupt-N") and never
// overwritten. Each file carries its length and a checksum, so a cut-off or damaged file is caught.
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsWriter.h"

namespace eng {

class FilePreferences : public Preferences {
  public:
    // `folder` is made when missing. Files: <name>.dat, <name>.bak, and <name>.tmp while writing.
    explicit FilePreferences(std::string folder, std::string name = "preferences");
    // Flushes what is still unwritten.
    ~FilePreferences() override;

    bool Flush() override;
    void FlushLater(std::function<void(bool written)> done = {}) override;
    void WaitForWrites() override;
    std::string OpenProblem() const override;
    // Runs the `done`s of writes that have finished.
    void BeginFrame() override { DeliverOutcomes(); }
    // Writes that reached the device or failed; hand-overs waiting together share one.
    int Writes() const { return writer_->Writes(); }

    const std::string& MainPath() const { return main_; }
    const std::string& BackupPath() const { return backup_; }
    // Where the values came from when the store opened: "store", "backup" or "new".
    const std::string& LoadedFrom() const { return loadedFrom_; }

  protected:
    void Changed(std::string_view operation, std::string_view key) override;

  private:
    void Load();
    // On the writer thread: puts the framed store on the device.
    bool WriteStore(const std::string& bytes);
    uint64_t HandOver();
    void DeliverOutcomes();
    bool Blocked(std::string* why = nullptr) const;
    void Block(std::string why);
    bool MoveAside(const std::string& path);
    // Moves a damaged file aside before anything replaces it; false when it is damaged and stays.
    bool SafeToReplace(const std::string& path, std::string& error);

    std::string folder_, main_, backup_, temp_, backupTemp_;
    std::string loadedFrom_ = "new";
    bool onDisk_ = false;  // the store file holds exactly the values in memory
    mutable std::mutex blockedMutex_;
    std::string blocked_;  // why writing is refused: a file that does not read stays where it is
    // The game thread's side of the writer: what changed since the last hand-over, and who waits.
    std::set<std::string, std::less<>> changedKeys_;
    bool clearedAll_ = false;
    uint64_t lastTicket_ = 0;
    std::vector<std::pair<uint64_t, std::function<void(bool)>>> waiting_;
    std::unique_ptr<PrefsWriter> writer_;
};

namespace prefs_file {
// The stored form: a header line "prefs 1 <length> <checksum>" and the JSON of the values.
std::string Encode(const PrefTable& values);
// One member of the JSON object, `"key":{"i":3}`; FrameEntries joins members (in key order) into
// the stored form, so a store re-encodes only the entries that changed.
std::string EncodeEntry(std::string_view key, const PrefValue& value);
std::string FrameEntries(const std::vector<std::string_view>& entries);
// The header line framing the given JSON text of values (what Encode writes around its JSON).
std::string Frame(std::string_view jsonText);
enum class ReadResult { Ok, Missing, Damaged };
// `why` says what was wrong with a damaged file.
ReadResult Decode(const std::string& bytes, PrefTable& out, std::string& why);
}  // namespace prefs_file

}  // namespace eng
