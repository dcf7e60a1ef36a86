#pragma once
// The key-value preferences store: strings, whole numbers and floats under text keys. Writes stay
// in memory until Flush puts them on the device; the file store never loses or corrupts what was
// flushed (see FilePreferences.h). The store is an engine system, so tests swap in their own:
//
//   eng::AddFilePreferences(world.GetEngine(), tempFolder);   // or AddMemoryPreferences
//   eng::Prefs().SetInt("recentLevel", 4);
//   eng::Prefs().Flush();
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

using PrefValue = std::variant<std::string, int, float>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;

class Preferences : public System {
  public:
    // A getter of the wrong kind (an int asked of a string key) gives the fallback.
    void SetString(std::string_view key, std::string value);
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Puts every change on the device and waits for it; false (logged) when it could not.
    virtual bool Flush() = 0;
    // Hands every change to the device without waiting: `done` runs on the game thread with the
    // outcome, at the start of a later frame or in WaitForWrites. A store without a writer thread
    // flushes at once.
    virtual void FlushLater(std::function<void(bool written)> done = {}) {
        bool written = Flush();
        if (done) done(written);
    }
    // Blocks until every change handed over is on the device (or failed), then runs the `done`s.
    virtual void WaitForWrites() {}
    // A sentence for the player when the store did not open cleanly (restored from its backup, or
    // unreadable so that nothing can be written); "" when it opened as it should.
    virtual std::string OpenProblem() const { return {}; }

    const PrefTable& Values() const { return values_; }
    bool Dirty() const { return dirty_; }

  protected:
    // Hooks for the recording store.
    virtual void Changed(std::string_view operation, std::string_view key) {}
    PrefTable values_;
    bool dirty_ = false;
};

// The store of the current engine. With none added, a process-wide memory store (logged once).
Preferences& Prefs();

// Stores in memory only; records every call and what each Flush would have put on the device.
class MemoryPreferences : public Preferences {
  public:
    bool Flush() override;
    // "SetInt recentLevel", "DeleteKey profile 2", "Flush", ... in call order.
    const std::vector<std::string>& Calls() const { return calls_; }
    int FlushCount() const { return flushes_; }
    // A device that refuses every write (a full disk), and what the store says as it opens.
    bool refuseFlushes = false;
    std::string openProblem;
    std::string OpenProblem() const override { return openProblem; }
    const PrefTable& Flushed() const { return flushed_; }
    // What a restart after a kill would find: everything since the last Flush is lost.
    void SimulateRestart() {
        values_ = flushed_;
        dirty_ = false;
    }

  protected:
    void Changed(std::string_view operation, std::string_view key) override;

  private:
    std::vector<std::string> calls_;
    PrefTable flushed_;
    int flushes_ = 0;
};

class FilePreferences;
// One-line set-ups: the file store in `folder` (made if missing), or a memory store.
FilePreferences* AddFilePreferences(Engine& engine, const std::string& folder);
MemoryPreferences* AddMemoryPreferences(Engine& engine);

}  // namespace eng
