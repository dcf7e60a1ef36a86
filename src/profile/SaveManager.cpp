/*
 * Keeps typed key-value pairs in three in-memory maps and moves them to and from one binary file.
 * Save builds the whole file image with PutU32 and PutString, and LoadData takes it apart with
 * Reader and ReadEntries, so both sides must keep the same field order. The getters load the file
 * at first use; setters, HasKey and DeleteKey work on the maps as they stand. Loading replaces
 * those maps, so it has to come before a change that should last, and Save after it.
 */
#include "profile/SaveManager.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/prefs/Preferences.h"

namespace {
// Shifting the value rather than copying its memory gives the same byte order on any host: 0x0102
// goes out as 02 01 00 00.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutString(std::string& out, std::string_view s) {
    // The exit test sits after the write, so length 0 still puts out one zero byte. Length 300
    // gives 0xAC (low bits 44 plus the high bit), then 0x02.
    for (size_t n = s.size();; n >>= 7) {
        uint8_t group = n & 0x7F;
        if (n >> 7) group |= 0x80;
        out += static_cast<char>(group);
        if (!(n >> 7)) break;
    }
    out += s;
}

// Walks the loaded bytes with one cursor that never passes the end. A read that fails returns
// false and leaves its output argument unchanged.
class Reader {
  public:
    explicit Reader(std::string bytes) : bytes_(std::move(bytes)) {}
    bool U32(uint32_t& v) {
        if (pos_ + 4 > bytes_.size()) return false;
        v = 0;
        // The step through uint8_t stops a byte of 0x80 or more from sign-extending over the
        // higher bits.
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return true;
    }
    bool String(std::string& s) {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            // At most five groups (shifts 0 to 28) are accepted, so a damaged length cannot shift
            // without end.
            if (pos_ >= bytes_.size() || shift > 28) return false;
            uint8_t group = static_cast<uint8_t>(bytes_[pos_++]);
            length |= static_cast<size_t>(group & 0x7F) << shift;
            if (!(group & 0x80)) break;
        }
        // Compared by subtraction, because pos_ + length could wrap where size_t has 32 bits.
        if (length > bytes_.size() - pos_) return false;
        s = bytes_.substr(pos_, length);
        pos_ += length;
        return true;
    }

  private:
    std::string bytes_;
    size_t pos_ = 0;
};

// Stores each entry as soon as it is read, which is what keeps the ones before a cut. A repeated
// key takes the later value.
bool ReadEntries(Reader& in, uint32_t ints, uint32_t floats, uint32_t strings) {
    std::string key, text;
    uint32_t raw = 0;
    for (uint32_t i = 0; i < ints; ++i) {
        if (!in.String(key) || !in.U32(raw)) return false;
        SaveManager::data.SavedInt[key] = static_cast<int32_t>(raw);
    }
    for (uint32_t i = 0; i < floats; ++i) {
        if (!in.String(key) || !in.U32(raw)) return false;
        SaveManager::data.SavedFloat[key] = std::bit_cast<float>(raw);
    }
    for (uint32_t i = 0; i < strings; ++i) {
        if (!in.String(key) || !in.String(text)) return false;
        SaveManager::data.SavedString[key] = text;
    }
    return true;
}

void MakeFolder() {
    if (SaveManager::dataPath.empty()) SaveManager::dataPath = eng::DataDir() + "SavesDir/";
    std::error_code ec;
    std::filesystem::create_directories(SaveManager::dataPath, ec);
    // The error_code overload does not throw for a failed creation, and a folder that already
    // exists is no error.
    if (ec)
        eng::Log::Error(eng::LogText("Cannot make the folder ", SaveManager::dataPath, ": ", ec.message()));
}
}  // namespace

// The older store is read once a program; a test starts it over.
ENG_STATE_RESET(program, "Older store", [] {
    SaveManager::dataPath.clear();
    SaveManager::data = SaveManagerData();
    SaveManager::loadedData = SaveManager::initialized = false;
});

std::string SaveManager::FilePath() {
    if (dataPath.empty()) dataPath = eng::DataDir() + "SavesDir/";
    return dataPath + buildTitle + ".sf";
}

void SaveManager::Save() {
    MakeFolder();
    std::string out;
    PutU32(out, static_cast<uint32_t>(data.SavedInt.size()));
    PutU32(out, static_cast<uint32_t>(data.SavedFloat.size()));
    PutU32(out, static_cast<uint32_t>(data.SavedString.size()));
    for (const auto& [key, value] : data.SavedInt) {
        PutString(out, key);
        PutU32(out, static_cast<uint32_t>(value));
    }
    for (const auto& [key, value] : data.SavedFloat) {
        PutString(out, key);
        PutU32(out, std::bit_cast<uint32_t>(value));
    }
    for (const auto& [key, value] : data.SavedString) {
        PutString(out, key);
        PutString(out, value);
    }
    std::ofstream file(FilePath(), std::ios::binary | std::ios::trunc);
    file << out;
    if (!file) eng::Log::Error(eng::LogText("Could not write ", FilePath()));
    eng::Log::Info(eng::LogText("Saved to ", FilePath()));
}

bool SaveManager::LoadData() {
    // Set even when there turns out to be no file, so that the getters do not go to the disk on
    // every call.
    loadedData = true;
    data = SaveManagerData();
    eng::Log::Info("Data Loaded");
    MakeFolder();
    std::ifstream file(FilePath(), std::ios::binary);
    if (!file) return true;
    std::stringstream bytes;
    bytes << file.rdbuf();
    Reader in(bytes.str());
    uint32_t ints = 0, floats = 0, strings = 0;
    if (!in.U32(ints) || !in.U32(floats) || !in.U32(strings) || !ReadEntries(in, ints, floats, strings))
        eng::Log::Error(eng::LogText(FilePath(), ": expected ", ints, " ints, ", floats, " floats and ",
                                     strings,
                                     " strings, the file ends early; the entries before the cut are kept"));
    return true;
}

// Looks at the maps alone: a key held only by the preferences store gives false, though a getter
// would find it.
bool SaveManager::HasKey(std::string_view key) {
    return data.SavedInt.count(key) || data.SavedFloat.count(key) || data.SavedString.count(key);
}

int SaveManager::GetInt(std::string_view key, int defaultValue) {
    if (!loadedData) LoadData();
    if (auto it = data.SavedInt.find(key); it != data.SavedInt.end()) return it->second;
    return eng::Prefs().GetInt(key, defaultValue);
}

float SaveManager::GetFloat(std::string_view key, float defaultValue) {
    if (!loadedData) LoadData();
    if (auto it = data.SavedFloat.find(key); it != data.SavedFloat.end()) return it->second;
    return eng::Prefs().GetFloat(key, defaultValue);
}

std::string SaveManager::GetString(std::string_view key, std::string_view defaultValue) {
    if (!loadedData) LoadData();
    if (auto it = data.SavedString.find(key); it != data.SavedString.end()) return it->second;
    return eng::Prefs().GetString(key, defaultValue);
}

void SaveManager::SetInt(std::string_view key, int setValue) {
    data.SavedInt[std::string(key)] = setValue;
}

void SaveManager::SetFloat(std::string_view key, float setValue) {
    data.SavedFloat[std::string(key)] = setValue;
}

void SaveManager::SetString(std::string_view key, std::string_view setValue) {
    data.SavedString[std::string(key)] = std::string(setValue);
}

// The type of the key is not known here, so it is erased from all three maps; an absent key is
// ignored. The file keeps it until the next Save.
void SaveManager::DeleteKey(std::string_view keyToDel) {
    std::string key(keyToDel);
    data.SavedInt.erase(key);
    data.SavedFloat.erase(key);
    data.SavedString.erase(key);
}

void SaveManager::DeleteAll() {
    // Unlike DeleteKey this reaches the file at once, leaving just three zero counts (12 bytes).
    data = SaveManagerData();
    Save();
}
