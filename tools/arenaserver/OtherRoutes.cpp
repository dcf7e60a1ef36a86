/*
 * Answers the save transfer from the store and deals out the phone tips from a list held in
 * memory.
 */
#include "OtherRoutes.h"

namespace arenaserver {
namespace {
// Counts the decoded save, 1048576 bytes; the server takes bodies of twice that, which leaves room
// for percent escapes.
constexpr size_t kMaxSaveBytes = 1 << 20;

bool IsSaveCode(const std::string& code) {
    if (code.size() != 4) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}
}  // namespace

Reply SaveTransfer(Store& store, const FormFields& form, const ApiSettings& settings) {
    std::string code = FieldOf(form, "id");
    if (!IsSaveCode(code)) return {400, "ERROR: expected a code of four letters"};
    // The code is hashed with its capitals as sent and lowered only for the store: "AbCd" is
    // signed as "AbCd" but kept under "abcd".
    if (!settings.anySignature && FieldOf(form, "key") != Md5Hex(code + settings.sharedKey))
        return {403, "ERROR: bad signature"};
    std::string load = FieldOf(form, "load");
    if (load == "1") {
        auto data = store.GetSave(Lower(code));
        return {200, data ? *data : "No save data found"};
    }
    if (load != "0") return {400, "ERROR: expected load 0 or 1"};
    std::string data = FieldOf(form, "saveData");
    if (data.empty() || data.size() > kMaxSaveBytes) return {200, "ERROR: no save data"};
    if (!store.PutSave(Lower(code), data)) return {200, "ERROR: that code is taken"};
    return {200, "Saved"};
}

TipList::TipList(std::vector<std::string> tips) : tips_(std::move(tips)) {
    // Keeps the list from being empty, which the modulo in Next depends on.
    if (tips_.empty()) tips_ = DefaultTips();
}

Reply TipList::Next() {
    // The atomic step gives simultaneous calls different numbers; with three tips, counts 0 to 3
    // pick tips 0, 1, 2 and 0.
    return {200, tips_[next_++ % tips_.size()]};
}

std::vector<std::string> DefaultTips() {
    return {
        "Where does the arena duck train?|In the arcade: every ticket game there trains your arena duck's "
        "skills.",
        "How do I win more arena points?|Each win in a row raises your streak bonus, and harder opponents "
        "pay more.",
        "What does the streak badge mean?|It shows your win-streak bonus: each arena win in a row adds to "
        "the points you earn.",
    };
}

}  // namespace arenaserver
