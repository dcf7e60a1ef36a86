#pragma once
// The preferences store on disk: one file in a folder, written so that no crash or power cut can
// lose or corrupt what was flushed.
//
// Each Flush writes a temporary file beside the store, syncs it, keeps the current file as the
// backup (a hard link, or a synced copy where links are not possible), renames the temporary file
// over the store and syncs the folder. Opening reads the store, or the backup when the store is
// missing or does not read; a file that does not read is moved aside (".corrupt-N") and never
// overwritten. Each file carries its length and a checksum, so a cut-off or damaged file is caught.
#include <string>

#include "engine/prefs/Preferences.h"

namespace eng {

class FilePreferences : public Preferences {
  public:
    // `folder` is made when missing. Files: <name>.dat, <name>.bak, and <name>.tmp while writing.
    explicit FilePreferences(std::string folder, std::string name = "preferences");
    // Flushes what is still unwritten.
    ~FilePreferences() override;

    bool Flush() override;
    std::string OpenProblem() const override;

    const std::string& MainPath() const { return main_; }
    const std::string& BackupPath() const { return backup_; }
    // Where the values came from when the store opened: "store", "backup" or "new".
    const std::string& LoadedFrom() const { return loadedFrom_; }

  private:
    void Load();
    bool MoveAside(const std::string& path);
    // Moves a damaged file aside before anything replaces it; false when it is damaged and stays.
    bool SafeToReplace(const std::string& path, std::string& error);

    std::string folder_, main_, backup_, temp_, backupTemp_;
    std::string loadedFrom_ = "new";
    bool onDisk_ = false;  // the store file holds exactly the values in memory
    std::string blocked_;  // why writing is refused: a file that does not read stays where it is
};

namespace prefs_file {
// The stored form: a header line "prefs 1 <length> <checksum>" and the JSON of the values.
std::string Encode(const PrefTable& values);
// The header line framing the given JSON text of values (what Encode writes around its JSON).
std::string Frame(std::string_view jsonText);
enum class ReadResult { Ok, Missing, Damaged };
// `why` says what was wrong with a damaged file.
ReadResult Decode(const std::string& bytes, PrefTable& out, std::string& why);
}  // namespace prefs_file

}  // namespace eng
