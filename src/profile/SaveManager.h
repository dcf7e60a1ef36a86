#pragma once
// An older key-value store in one binary file, "<dataPath><buildTitle>.sf", beside the profile
// store. Nothing in the game uses it any more; it is kept working for old data.
//
// Layout, little-endian: three int32 counts (ints, floats, strings), then each map's entries as
// key and value; a string is its UTF-8 length in 7-bit groups (low group first, high bit set while
// more follow) and then its bytes.
#include <map>
#include <string>
#include <string_view>

struct SaveManagerData {
    std::map<std::string, int, std::less<>> SavedInt;
    std::map<std::string, float, std::less<>> SavedFloat;
    std::map<std::string, std::string, std::less<>> SavedString;
};

class SaveManager {
  public:
    static inline std::string buildTitle = "Slot_Save";
    // Empty until first used: then the data folder followed by "SavesDir/".
    static inline std::string dataPath;
    static inline bool loadedData = false;
    static inline bool initialized = false;
    static inline SaveManagerData data;

    static void Initialize() {}
    static void Unmount() {}
    static std::string FilePath();
    static void Save();
    // Always true; a file that is cut short keeps the entries read before the cut (logged).
    static bool LoadData();
    static bool HasKey(std::string_view key);
    // Reads the file first when it has not been read; a key it lacks falls back to the
    // preferences store, then to `defaultValue`.
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetInt(std::string_view key, int setValue);
    static void SetFloat(std::string_view key, float setValue);
    static void SetString(std::string_view key, std::string_view setValue);
    static void DeleteKey(std::string_view keyToDel);
    static void DeleteAll();
};
