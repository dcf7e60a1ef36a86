#pragma once
// File operations that survive a crash or a power cut: whole reads, synced writes, synced folders.
#include <string>
#include <string_view>

namespace eng::durable {

enum class FileRead { Ok, Missing, Failed };
// `error` says why on Failed.
FileRead ReadWhole(const std::string& path, std::string& out, std::string& error);
// Creates or truncates, writes every byte and syncs the file before closing it.
bool WriteSynced(const std::string& path, std::string_view bytes, std::string& error);
// Makes renames and new names inside the folder durable.
bool SyncFolder(const std::string& folder, std::string& error);
// Gives `backup` the contents of `from` through `backupTemp`: a second name where the file system
// allows, else a synced copy; `backup` is replaced in one step.
bool KeepAsBackup(const std::string& from, const std::string& backupTemp, const std::string& backup,
                  std::string& error);
std::string LastError();

}  // namespace eng::durable
