/*
 * Turns the moderation screen's actions into signed form posts to the arena server and shows the
 * replies. Start, Search, Delete and AddBannedWord all start SendMessageToServer, which gets the
 * address from Url and the fields from Form, waits for the reply, and calls its callback only if
 * Succeeded accepts it. Search replies rebuild `users` and their rows through ShowUsers. Rows find
 * the live screen through the static `instance`, which Awake sets and OnDestroy clears.
 */
#include "devtools/moderation/ArenaAdmin.h"

#include <algorithm>
#include <cctype>

#include "competitions/ArenaProtocol.h"
#include "competitions/ArenaReplies.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "profile/SaveTransfer.h"

ENG_REGISTER(ArenaAdmin, void, [](eng::TypeBuilder<ArenaAdmin>& t) {
    t.Method("Search", &ArenaAdmin::Search).Method("AddBannedWord", &ArenaAdmin::AddBannedWord);
})
ENG_STATE_RESET(program, "Arena admin", [] { ArenaAdmin::instance.Reset(); });

namespace {
std::string Lower(std::string text) {
    // The cast matters: tolower is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

void ArenaAdmin::Awake() {
    instance = this;
}

void ArenaAdmin::OnDestroy() {
    // Clears the reference only if it is still this object's, so destroying an older screen does
    // not unhook a newer one.
    if (instance.Get() == this) instance.Reset();
}

void ArenaAdmin::Start() {
    StartRoutine(SendMessageToServer(
        [this](const std::string& reply) {
            if (eng::Text* t = stats.Get()) t->text = "Users: " + reply;
        },
        "GetUserCount", {}));
}

std::string ArenaAdmin::Url() {
    std::string url = ArenaProtocol::Url();
    // Moderators' requests carry their key's signatures: never over plain http.
    if (!url.empty() && url.rfind("https://", 0) != 0) {
        eng::Log::Error("ArenaAdmin: the arena host must be an https address; nothing is sent");
        // An empty address is the signal on which SendMessageToServer stops before posting.
        return "";
    }
    return url;
}

std::optional<eng::FormFields> ArenaAdmin::Form(const std::string& method,
                                                const std::vector<std::string>& params) {
    const std::string key = eng::Settings::Get().String(kKeySetting);
    if (key.empty()) {
        eng::Log::Error(std::string("ArenaAdmin: no moderator key (the setting ") + kKeySetting +
                        "); nothing is sent");
        return std::nullopt;
    }
    eng::FormFields form{{"m", method}, {"key", MD5::Encrypt(method + key)}};
    // Parameters are named by position: {"a", "b"} is sent as p0 = a and p1 = b, so their order is
    // part of the request.
    for (size_t i = 0; i < params.size(); ++i) form.emplace_back("p" + std::to_string(i), params[i]);
    return form;
}

bool ArenaAdmin::Succeeded(const eng::HttpResult& result, bool needOk) {
    if (!result.Ok() || result.status < 200 || result.status >= 300) return false;
    // An error can arrive with a good status, so the text is checked too. With status 200, "ERROR:
    // x" fails, "12" passes only where needOk is false, and "OK" passes either way.
    if (result.body.find("ERROR") != std::string::npos) return false;
    return !needOk || result.body == "OK";
}

// The strings and the callback are taken by value because the routine is suspended while it waits
// and outlives the caller's temporaries.
eng::Routine ArenaAdmin::SendMessageToServer(std::function<void(const std::string&)> then,
                                             std::string methodName, std::vector<std::string> parameters,
                                             bool needOk) {
    eng::Log::Info(ArenaProtocol::SendingLine(methodName, parameters));
    const std::string url = Url();
    // Built even when the address was refused, so one attempt logs both a bad address and a
    // missing key.
    std::optional<eng::FormFields> form = Form(methodName, parameters);
    if (url.empty() || !form) {
        Report(methodName + " not sent: see the log");
        co_return;
    }
    eng::HttpCall call = eng::Http().PostForm(url, std::move(*form), this, ArenaProtocol::TimeoutSeconds());
    eng::HttpResult result = co_await call;
    if (!Succeeded(result, needOk)) {
        // If the server answered, the status and up to 120 characters of its text explain the
        // failure, including a 2xx reply that Succeeded turned down; otherwise the transport's own
        // error is used.
        const std::string why =
            result.IsHttpError() || result.Ok()
                ? "status " + std::to_string(result.status) + ": " + result.body.substr(0, 120)
                : result.error;
        eng::Log::Error("ArenaAdmin: " + methodName + " failed (" + why + ")");
        Report(methodName + " failed: " + why);
        co_return;
    }
    eng::Log::Info("<b>" + methodName + "</b> - completed!");
    if (then) then(result.body);
}

void ArenaAdmin::Report(const std::string& text) {
    if (eng::Text* t = status.Get()) t->text = text;
}

void ArenaAdmin::Search() {
    eng::InputField* field = search.Get();
    const std::string text = Lower(field ? field->GetText() : "");
    StartRoutine(
        SendMessageToServer([this](const std::string& reply) { ShowUsers(reply); }, "SearchForVavo", {text}));
}

void ArenaAdmin::ShowUsers(const std::string& reply) {
    for (User& user : users)
        if (eng::Object* o = user.gameObject.Get()) eng::Destroy(o);
    users.clear();
    eng::Object* parent = userParent.Get();
    size_t start = 0;
    // The `<=` gives an empty reply one pass, and a trailing '~' one last empty piece; the length
    // test below drops both. "duckAAA~duckBBB~" yields two entries to parse.
    while (start <= reply.size()) {
        size_t end = reply.find('~', start);
        if (end == std::string::npos) end = reply.size();
        const std::string entry = reply.substr(start, end - start);
        start = end + 1;
        if (entry.size() <= 5) continue;
        std::optional<ArenaVavoInfo> duck = ArenaReplies::ParseVavoInfo(entry);
        if (!duck) continue;
        const std::string text =
            duck->name + " (" + duck->id + ") - Level " + std::to_string(duck->stats.GetTotalLevel());
        eng::Object* row =
            parent && userPrefab
                ? userPrefab(parent, -60.0f * static_cast<float>(users.size()), text, users.size())
                : nullptr;
        users.push_back({row, *duck});
    }
    Report(std::to_string(users.size()) + (users.size() == 1 ? " duck found" : " ducks found"));
}

void ArenaAdmin::User::Delete() const {
    // Looks the duck up by id in the current list, since a row's position may no longer match
    // after a new search.
    if (ArenaAdmin* admin = instance.Get())
        for (size_t i = 0; i < admin->users.size(); ++i)
            if (admin->users[i].vavoInfo.id == vavoInfo.id) return admin->Delete(i);
}

void ArenaAdmin::Delete(size_t index) {
    if (index >= users.size()) return;
    // A copy, because another search may rebuild `users` before the server answers.
    const ArenaVavoInfo duck = users[index].vavoInfo;
    StartRoutine(SendMessageToServer(
        [this, duck](const std::string&) {
            eng::Log::Info("Deleted " + duck.name);
            Report("Deleted " + duck.name);
            // Asks the server again instead of removing the row here, so the list shows what the
            // server now holds.
            Search();
        },
        "DeleteVavo", {duck.id}, true));
}

void ArenaAdmin::AddBannedWord() {
    eng::InputField* field = bannedWord.Get();
    const std::string word = Lower(field ? field->GetText() : "");
    StartRoutine(SendMessageToServer(
        [this, word](const std::string&) {
            // Emptied only after the server's "OK", so a word that failed stays in the field for
            // another try.
            if (eng::InputField* f = bannedWord.Get()) f->SetText("");
            Report("Banned \"" + word + "\"");
        },
        "AddBannedWord", {word}, true));
}
