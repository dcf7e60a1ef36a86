/*
 * Carries out both halves of a save transfer. Each request goes through Form, which refuses a bad
 * code or a missing signing key before anything is sent. For an export, ExportSave makes a code,
 * and ExportToServer posts the stored string and runs its callback only when the reply counts as a
 * success. For an import, SearchForCode starts GetSaveData, and GetDataCallback decodes the reply,
 * picks a slot, makes the profile live and saves it. The readyToSearch flag keeps a second lookup
 * from starting while one is out.
 */
#include "profile/SaveTransfer.h"

#include <algorithm>
#include <cctype>

#include "core/ui/Message.h"
#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/math/Random.h"
#include "engine/platform/Services.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/Preferences.h"

ENG_REGISTER(TabOpener, void, nullptr)
ENG_REGISTER(SaveCodeImport, void, nullptr)

namespace {
constexpr float kFallbackTimeout = 10;
constexpr size_t kSigningKeyLength = 9;
// An imported profile is a few hundred KB at most; the export's reply is one word.
constexpr size_t kImportReplyCap = size_t{4} << 20;
constexpr size_t kExportReplyCap = size_t{64} << 10;

// The ranges are spelled out so that the answer does not depend on the locale, and a non-ASCII
// byte simply is not a letter.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Failures the player must hear of go on a notice as well as into the log.
void TellPlayer(const std::string& title, const std::string& body) {
    Message::ShowMessage(title, body);
}

// A reply may be a whole profile: only its size and a short hash go to the log.
void LogReply(const std::string& body) {
    eng::Log::Info("<color=purple>Received response from server: <b>" + eng::Log::Digest(body) +
                   "</b></color>");
}

// True when the request failed; the failure is logged with what went wrong.
bool Failed(const eng::HttpResult& r, std::string_view what) {
    // Ok covers the good case; the rest splits into a server that answered with an error status
    // and a request that got no answer, where the timeout is told apart from a lost connection.
    if (r.Ok()) return false;
    if (r.IsHttpError())
        eng::Log::Error(eng::LogText("ERROR: ", what, ": expected a reply, found HTTP status ", r.status));
    else
        eng::Log::Error(eng::LogText("ERROR: ", what, ": ", r.timedOut ? "timed out" : "no connection", " (",
                                     r.error, ")"));
    return true;
}
}  // namespace

std::string MD5::Encrypt(std::string_view strToEncrypt) {
    return eng::crypto::Md5Hex(strToEncrypt);
}

bool SaveTransfer::IsSaveCode(std::string_view code) {
    if (code.size() != kCodeLength) return false;
    for (char c : code)
        if (!IsLetter(c)) return false;
    return true;
}

std::string WebSigningKey(std::string_view user) {
    std::string key = eng::Settings::Get().String("web.signingKey");
    // Both length and letters are checked, and one bad character keeps `usable` false for the rest
    // of the loop. Callers recognise an unusable key by the empty string.
    bool usable = key.size() == kSigningKeyLength;
    for (char c : key) usable = usable && c >= 'a' && c <= 'z';
    if (usable) return key;
    // The key itself stays out of the log.
    eng::Log::Error(
        eng::LogText(user, ": expected the setting web.signingKey to be nine lower-case letters, found ",
                     key.size(), " characters; nothing is sent"));
    return "";
}

std::string SaveTransfer::Signature(std::string_view code) {
    std::string key = WebSigningKey("Save transfer");
    if (key.empty()) return "";
    // The code comes first, then the key, with no separator. Letter case counts: "ABCD" and "abcd"
    // get different signatures, so the code must be signed exactly as it is sent.
    return MD5::Encrypt(std::string(code) + key);
}

namespace {
// The one gate for exports and imports. The code is checked before it is signed, and an empty
// signature stops the request as well.
std::optional<eng::FormFields> Form(std::string_view code, std::string_view load) {
    if (!SaveTransfer::IsSaveCode(code)) {
        eng::Log::Error(eng::LogText("Save transfer: expected a code of four letters, found \"", code,
                                     "\"; nothing is sent"));
        return std::nullopt;
    }
    std::string key = SaveTransfer::Signature(code);
    if (key.empty()) return std::nullopt;
    return eng::FormFields{{"key", key}, {"id", std::string(code)}, {"load", std::string(load)}};
}
}  // namespace

std::optional<eng::FormFields> SaveTransfer::ExportForm(std::string_view code, std::string_view saveData) {
    auto form = Form(code, "0");
    // The saved string is added after signing, so the signature covers the code and not the save.
    if (form) form->emplace_back("saveData", std::string(saveData));
    return form;
}

std::optional<eng::FormFields> SaveTransfer::ImportForm(std::string_view code) {
    return Form(code, "1");
}

// A 2xx status alone is not enough: status 200 with "Error: disk full" is a failure, since the
// text is lowered before the search. An empty reply with status 200 passes.
bool SaveTransfer::IsExportSuccess(long status, std::string_view reply) {
    if (status < 200 || status > 299) return false;
    std::string lower(reply);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("error") == std::string::npos;
}

std::string SaveTransfer::EndpointUrl() {
    return eng::Settings::Get().Url("transfer", kEndpointPath);
}

std::string SaveTransfer::PageUrl(std::string_view code) {
    // With only letters let through, the code can go into the query without escaping, as in
    // "?id=ABCD".
    if (!IsSaveCode(code)) return "";
    std::string page = eng::Settings::Get().Url("transfer", kPagePath);
    return page.empty() ? page : page + "?id=" + std::string(code);
}

// A setting of zero or below would leave no time for a reply, so it gives way to the fallback.
float SaveTransfer::TimeoutSeconds() {
    float seconds = eng::Settings::Get().Number("transfer.timeoutSeconds", kFallbackTimeout);
    return seconds > 0 ? seconds : kFallbackTimeout;
}

std::string TabOpener::randomLetter() {
    // Offset 0 gives "A" and offset 25 gives "Z".
    return std::string(1, static_cast<char>('A' + eng::GlobalRandom().Range(0, 26)));
}

// Returns before the request has finished. The code is captured by value because the callback runs
// long after this function's locals are gone.
void TabOpener::ExportSave() {
    std::string code;
    for (size_t i = 0; i < SaveTransfer::kCodeLength; ++i) code += randomLetter();
    eng::Object* object = eng::CreateObject("Save Export");
    TabOpener* opener = object->AddBehaviour<TabOpener>();
    // Only a stored save earns its code: the notice and the page come after the server kept it.
    std::function<void()> then = [opener, code] {
        TellPlayer(std::string(SaveTransfer::kExportSentTitle),
                   "Your save code is " + code + ". Type it on the title screen of your other device.");
        OpenTab(SaveTransfer::PageUrl(code));
        // Comes last, since the object being destroyed is the one whose routine is running this
        // callback.
        opener->GetEngine().Destroy(opener->ObjectPtr());
    };
    opener->StartRoutine(opener->ExportToServer(std::move(then), code));
}

void TabOpener::OpenTab(const std::string& url) {
    eng::Service<eng::Browser>().OpenUrl(url);
}

// `then` and `id` are taken by value so that they live in the coroutine and survive the wait for
// the reply. Failures tell the player and end here without running `then`.
eng::Routine TabOpener::ExportToServer(std::function<void()> then, std::string id) {
    std::string saveData = SaveData::GetCurrentSerialisedSaveData();
    if (saveData.empty()) {
        // Nothing stored yet (the menu tutorial has not run): store the live profile first.
        SaveData::Save(true);
        // Read again because the forced save has just put the string into the store; it need not
        // have reached the device yet.
        saveData = SaveData::GetCurrentSerialisedSaveData();
    }
    if (saveData.empty()) {
        eng::Log::Error("ERROR: save export: expected a stored profile to send, found none; nothing is sent");
        TellPlayer(std::string(SaveTransfer::kExportFailedTitle), "There is no saved game to send yet.");
        co_return;
    }
    auto form = SaveTransfer::ExportForm(id, saveData);
    std::string url = SaveTransfer::EndpointUrl();
    if (!form || url.empty()) {
        TellPlayer(std::string(SaveTransfer::kExportFailedTitle), "The save code service is not set up.");
        co_return;
    }
    eng::HttpCall call =
        eng::Http().PostForm(url, std::move(*form), this, SaveTransfer::TimeoutSeconds(), kExportReplyCap);
    eng::HttpResult reply = co_await call;
    if (Failed(reply, "save export")) {
        TellPlayer(std::string(SaveTransfer::kExportFailedTitle), "Could not reach the save code service.");
        co_return;
    }
    LogReply(reply.body);
    // Failed has already dealt with missing answers and HTTP errors; this catches a server that
    // answered but reported an error in its text.
    if (!SaveTransfer::IsExportSuccess(reply.status, reply.body)) {
        eng::Log::Error(
            eng::LogText("ERROR: save export: expected a 2xx reply reporting no error, found status ",
                         reply.status, " and ", eng::Log::Digest(reply.body)));
        TellPlayer(std::string(SaveTransfer::kExportFailedTitle),
                   "The save code service did not keep your save.");
        co_return;
    }
    if (then) then();
}

// The code is remembered even when it is then refused, so lastCodeInput reflects the last attempt
// and not the last lookup.
bool SaveCodeImport::SearchForCode(const std::string& code) {
    lastCodeInput = code;
    if (!readyToSearch) return false;
    if (!SaveTransfer::IsSaveCode(code)) {
        eng::Log::Error(eng::LogText("Save import: expected a code of four letters, found \"", code, "\""));
        return false;
    }
    // Both are set before the routine starts: the flag blocks a second lookup, and a result
    // reported by the routine is not overwritten with `waiting`.
    readyToSearch = false;
    result = Result::waiting;
    StartRoutine(GetSaveData(code));
    return true;
}

eng::Routine SaveCodeImport::GetSaveData(std::string id) {
    auto form = SaveTransfer::ImportForm(id);
    std::string url = SaveTransfer::EndpointUrl();
    if (!form || url.empty()) {
        Report(Result::failed);
        co_return;
    }
    eng::HttpCall call =
        eng::Http().PostForm(url, std::move(*form), this, SaveTransfer::TimeoutSeconds(), kImportReplyCap);
    eng::HttpResult reply = co_await call;
    if (Failed(reply, "save import")) {
        // Armed again for the same code, so the screen retries after a pause that grows.
        failuresInARow = failedCode == id ? failuresInARow + 1 : 1;
        failedCode = id;
        readyToSearch = true;
        lastCodeInput.clear();
        Report(Result::failed);
        co_return;
    }
    // Any reply that gets through ends the streak, even one saying that nothing is stored under
    // the code.
    failuresInARow = 0;
    failedCode.clear();
    LogReply(reply.body);
    Report(GetDataCallback(reply.body));
}

SaveCodeImport::Result SaveCodeImport::GetDataCallback(const std::string& data) {
    // Tested before decoding, or an unknown code would be reported as undecodable. Base64 text has
    // no spaces, so a stored profile cannot contain this phrase.
    if (data.find(SaveTransfer::kNotFoundReply) != std::string::npos) {
        readyToSearch = true;
        return Result::notFound;
    }
    // The reply is outside input: it goes through the same decoding and range checks as a slot.
    auto profile = SaveData::DecodeProfile(data, "Imported save");
    if (!profile) {
        readyToSearch = true;
        return Result::undecodable;
    }
    // The id inside the reply belongs to the other device, so it is replaced with a slot number
    // from this one.
    profile->id = GetNextEmptySaveId();
    if (eng::Prefs().HasKey(SaveData::SlotKey(profile->id))) {
        // Every slot holds a duck: the player must free one first, nothing is replaced.
        eng::Log::Error("Save import: expected a free slot, found all six taken; nothing imported");
        readyToSearch = true;
        return Result::noFreeSlot;
    }
    SaveData::LoadProfile(*profile);
    // Written at once, so the import survives even if the player never saves again.
    SaveData::Save(true);
    return Result::imported;
}

// Returns the overflow slot without looking whether it is taken, so the caller has to check the
// key itself, as GetDataCallback does.
int SaveCodeImport::GetNextEmptySaveId() {
    for (int slot = 0; slot < SaveData::kRegularSlots; ++slot)
        if (!eng::Prefs().HasKey(SaveData::SlotKey(slot))) return slot;
    return SaveData::kOverflowSlot;
}

float SaveCodeImport::PauseBefore(const std::string& code, float normal) const {
    if (failuresInARow <= 0 || code != failedCode) return normal;
    float pause = kFirstRetryPause;
    // One failure gives 2 seconds, then 4, 8, 16 and 32; the sixth reaches 64 and is cut to 60.
    // The loop stops once past the limit, so a long streak cannot make the value grow without end.
    for (int n = 1; n < failuresInARow && pause < kLongestRetryPause; ++n) pause *= 2;
    return std::min(pause, kLongestRetryPause);
}

void SaveCodeImport::Report(Result r) {
    // Stored before the callback, so a listener that reads the field sees the same result it is
    // handed.
    result = r;
    if (onResult) onResult(r);
}
