/*
 * Keeps profiles in the preference store, one per numbered slot, and holds the live one. Saving
 * runs from the live profile through JSON, encryption and Base64 to the slot's key; DecodeProfile
 * undoes those steps in reverse, and ReadSlots applies it to each slot that is taken. LoadProfile
 * makes a decoded profile live and rebuilds the bag from it. The profile's id decides which slot
 * Save writes, so it must be right before a profile goes live.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/prefs/Preferences.h"
#include "profile/SaveData.h"
#include "profile/SimpleAES.h"
#include "profile/SoundSettingsState.h"

SaveData::SaveProfile SaveData::currentSaveProfile;

namespace {
// The audio reads the live profile's switches through its state contract.
[[maybe_unused]] const bool kHooked = [] {
    // The lambdas look at the live profile on each call, so they stay right when LoadProfile or a
    // reset replaces it.
    SoundSettingsState::soundOn = [] { return SaveData::currentSaveProfile.soundOn; };
    SoundSettingsState::musicOn = [] { return SaveData::currentSaveProfile.musicOn; };
    return true;
}();
}  // namespace

// Each game starts from an empty profile and bag until one is loaded or made; the slot list read
// from the store is the program's.
ENG_STATE_RESET(session, "Live profile", [] {
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    Items::inventory.clear();
});
ENG_STATE_RESET(program, "Profile store", [] {
    SaveData::allSaveProfiles.clear();
    SaveData::loadedOnce = false;
});

// Slot 3 is stored under "profile 3". Reading, writing and deleting share this text, so changing
// it would leave existing slots unfound.
std::string SaveData::SlotKey(int slot) {
    return "profile " + std::to_string(slot);
}

// Without forceSave nothing is written until the profile's openedMenu is set; an export or import
// passes true to get past that.
void SaveData::Save(bool forceSave) {
    if (forceSave) {
        eng::Log::Info("force save");
    } else if (!currentSaveProfile.openedMenu) {
        eng::Log::Info("<b><color=red>Not Saving - you haven't beaten enough of the game yet!</color></b>");
        return;
    }
    eng::Log::Info(
        eng::LogText("<b><color=purple>Saving to Profile ", currentSaveProfile.id, "</color></b>"));
    // The bag lives outside the profile, so it has to be copied in before ToJson or the save would
    // hold an outdated inventory.
    currentSaveProfile.inventoryData.UpdateData();
    SetString(SlotKey(currentSaveProfile.id), currentSaveProfile.ToJson());
    // Each save goes to the device at once, on the store's writer thread; the frame does not wait.
    eng::Prefs().FlushLater([](bool written) { ReportSaveOutcome(written); });
}

// Puts the value in the store but does not flush it; Save asks for the flush afterwards. The log
// gets a digest, not the text.
void SaveData::SetString(std::string_view key, std::string_view value) {
    std::string stored = eng::crypto::Base64Encode(SimpleAES().Encrypt(value));
    if (showDebug) eng::Log::Debug(eng::LogText("Stored \"", key, "\": ", eng::Log::Digest(stored)));
    eng::Prefs().SetString(key, std::move(stored));
}

void SaveData::Load() {}

// Gives the encrypted text of the last save, not the current state of play; it is empty when the
// live profile's slot has no key.
std::string SaveData::GetCurrentSerialisedSaveData() {
    std::string key = SlotKey(currentSaveProfile.id);
    return eng::Prefs().HasKey(key) ? eng::Prefs().GetString(key) : std::string();
}

std::string SaveData::EncodeProfile(const SaveProfile& profile) {
    return eng::crypto::Base64Encode(SimpleAES().Encrypt(profile.ToJson()));
}

// Each stage can fail by itself (Base64, decryption, JSON), and each logs its own line under
// `what` and returns nothing, so a caller needs just one check.
std::optional<SaveData::SaveProfile> SaveData::DecodeProfile(std::string_view stored, std::string_view what) {
    auto bytes = eng::crypto::Base64Decode(stored);
    if (!bytes) {
        eng::Log::Error(eng::LogText(what, ": expected Base64 text, found ", stored.size(),
                                     " characters of something else; skipped"));
        return std::nullopt;
    }
    auto json = SimpleAES().Decrypt(*bytes);
    if (!json) {
        eng::Log::Error(eng::LogText(what, ": expected a profile encrypted with this game's key, found ",
                                     bytes->size(), " bytes that do not decrypt; skipped"));
        return std::nullopt;
    }
    auto profile = SaveProfile::FromJson(*json, what);
    if (!profile) eng::Log::Error(eng::LogText(what, ": the decrypted text is not a profile; skipped"));
    return profile;
}

std::vector<SaveData::SaveProfile> SaveData::ReadSlots() {
    std::vector<SaveProfile> profiles;
    // The bound is inclusive, so the overflow slot is read as well.
    for (int slot = 0; slot <= kOverflowSlot; ++slot) {
        std::string key = SlotKey(slot);
        if (!eng::Prefs().HasKey(key)) continue;
        // A slot that does not decode stays in the store untouched; it still counts as taken.
        auto profile = DecodeProfile(eng::Prefs().GetString(key), key);
        if (!profile) continue;
        // The slot it was found in overrides the id inside the text; otherwise a later Save could
        // write over a different slot.
        profile->id = slot;
        eng::Log::Debug(eng::LogText("PROFILE ", slot, " ", eng::Log::Digest(profile->ToJson())));
        profiles.push_back(std::move(*profile));
    }
    // Newest first; profiles with equal times stay in slot order because the sort is stable.
    std::stable_sort(profiles.begin(), profiles.end(), [](const SaveProfile& a, const SaveProfile& b) {
        return a.timeLastPlayed > b.timeLastPlayed;
    });
    return profiles;
}

// Asks whether the key exists, not whether it decodes, so an unreadable slot is not handed out and
// overwritten. The overflow slot is offered only when the regular ones are full.
int SaveData::SlotForNewProfile() {
    for (int slot = 0; slot < kRegularSlots; ++slot)
        if (!eng::Prefs().HasKey(SlotKey(slot))) return slot;
    if (!eng::Prefs().HasKey(SlotKey(kOverflowSlot))) return kOverflowSlot;
    eng::Log::Warning("Every profile slot, the overflow slot too, holds a profile; no new profile is made");
    return kNoFreeSlot;
}

void SaveData::LoadProfile(const SaveProfile& profile) {
    SaveProfile loaded = profile;  // the session's reset clears the live profile, which may be this one
    eng::StateResets::ResetSession();
    currentSaveProfile = std::move(loaded);
    // Must come after the reset, which empties the bag. Stored items that the catalogue lacks are
    // missing from the rebuilt bag.
    Items::inventory = currentSaveProfile.inventoryData.ToOwnedItems();
}

void SaveData::DeleteSlot(int slot) {
    eng::Prefs().DeleteKey(SlotKey(slot));
    eng::Prefs().FlushLater([](bool written) { ReportSaveOutcome(written); });
    currentSaveProfile = SaveProfile();
    Load();
}
