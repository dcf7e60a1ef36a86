#pragma once
// Moving a profile between devices under a four-letter save code. Both requests are signed form
// POSTs to the maker's transfer endpoint: an export stores the live slot's saved string under a
// fresh code and opens the transfer page with it; an import fetches the string stored under a
// code the player typed and makes it the live profile. Host, signing key and timeout are the
// settings "hosts.transfer", "web.signingKey" and "transfer.timeoutSeconds".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Http.h"
#include "profile/SaveData.h"

// The request signature, shared with the online arena's requests.
class MD5 {
  public:
    // 32 lower-case hexadecimal digits of the digest of the text's UTF-8 bytes.
    static std::string Encrypt(std::string_view strToEncrypt);
};

// The shared signing key of the web requests ("web.signingKey", nine lower-case letters); ""
// with a log line naming `user` when the setting is unusable. The key itself is never logged.
std::string WebSigningKey(std::string_view user);

namespace SaveTransfer {
constexpr std::string_view kEndpointPath = "/BrackwellSaveTransfer.php";
constexpr std::string_view kPagePath = "/savetransferbrackwellandroid.php";
constexpr std::string_view kNotFoundReply = "No save data found";
constexpr size_t kCodeLength = 4;
constexpr std::string_view kExportFailedTitle = "Save Not Sent";
constexpr std::string_view kExportSentTitle = "Save Sent";

// An export is stored when the server answered with a 2xx status and a text that reports no
// error (no "error" in any case); the wording of a good reply is the server's own.
bool IsExportSuccess(long status, std::string_view reply);

// Exactly four letters a-z or A-Z; anything else never reaches a request or an address.
bool IsSaveCode(std::string_view code);
// MD5 of the code as sent followed by the signing key; "" (logged) without a usable key.
std::string Signature(std::string_view code);
// The form of an export ("load" 0, with the saved string) or of an import ("load" 1); nothing
// (logged) for a code that is not a save code or without a signing key.
std::optional<eng::FormFields> ExportForm(std::string_view code, std::string_view saveData);
std::optional<eng::FormFields> ImportForm(std::string_view code);
std::string EndpointUrl();
// The transfer page showing the code; "" for a code that is not a save code.
std::string PageUrl(std::string_view code);
float TimeoutSeconds();
}  // namespace SaveTransfer

// Exports and opens web pages. Each export runs on an object of its own, removed once the
// server has answered (a failed export stays until the scene is left).
class TabOpener : public eng::Behaviour {
    ENG_BEHAVIOUR(TabOpener)
  public:
    // One of "A" to "Z", uniform.
    static std::string randomLetter();
    // Uploads the live slot's saved string under a new code, then opens the page with that code.
    static void ExportSave();
    // Opens an http(s) address in the system's browser.
    static void OpenTab(const std::string& url);
    static void OpenSaveTransferTab() {}

    // The export request; `then` runs when the server answered with any text.
    eng::Routine ExportToServer(std::function<void()> then, std::string id);
};

// The request half of the code-entry screen: at most one lookup at a time, and the outcome that
// the screen shows (red letters for a code the server lacks, the overworld for an import).
class SaveCodeImport : public eng::Behaviour {
    ENG_BEHAVIOUR(SaveCodeImport)
  public:
    enum class Result : int {
        none = 0,
        waiting = 1,      // a lookup is out; the spinner shows
        imported = 2,     // the profile is live
        notFound = 3,     // the server holds nothing under the code
        failed = 4,       // network or HTTP error; armed again for the same code
        undecodable = 5,  // the reply was not a stored profile; nothing changed
        noFreeSlot = 6,   // every slot holds a duck; nothing changed
    };

    static constexpr float kFirstRetryPause = 2;
    static constexpr float kLongestRetryPause = 60;

    bool readyToSearch = true;
    std::string lastCodeInput;
    // Lookups of `failedCode` that failed one after another (no connection, an error status).
    int failuresInARow = 0;
    std::string failedCode;
    Result result = Result::none;
    // Runs after each reply with the new result (the screen turns letters red, or changes scene).
    std::function<void(Result)> onResult;

    // Starts a lookup of the code when none is running; returns whether one started.
    bool SearchForCode(const std::string& code);
    // Applies a successful reply.
    Result GetDataCallback(const std::string& data);
    // The first of slots 0..4 that holds nothing, else 5.
    static int GetNextEmptySaveId();
    // How long the screen waits after the last change before looking `code` up: `normal`, or after
    // failures of the same code a pause that doubles with each one, up to a minute.
    float PauseBefore(const std::string& code, float normal) const;

  private:
    eng::Routine GetSaveData(std::string id);
    void Report(Result r);
};
