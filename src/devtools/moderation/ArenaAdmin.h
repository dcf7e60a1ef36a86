#pragma once
// The arena's moderation screen, in developer builds only (the build option DUCK_MODERATION): it
// shows how many ducks the arena server holds, searches ducks by name, deletes a found duck, and
// adds words to the server's banned name parts. It speaks https only and signs with the moderator
// key ("arena.moderatorKey", never set in a player's settings), which the server checks apart from
// the shared key. An action counts as done only when the server answers it with a 2xx "OK".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Http.h"
#include "profile/ArenaVavoInfo.h"

namespace eng {
class InputField;
class Text;
}  // namespace eng

class ArenaAdmin : public eng::Behaviour {
    ENG_BEHAVIOUR(ArenaAdmin)
  public:
    static constexpr const char* kKeySetting = "arena.moderatorKey";

    struct User {
        eng::ObjectRef gameObject;
        ArenaVavoInfo vavoInfo;
        void Delete() const;
    };

    eng::Ref<eng::Text> stats, status;
    eng::Ref<eng::InputField> search, bannedWord;
    eng::ObjectRef userParent;
    std::vector<User> users;
    // Builds one result row under `userParent` at `y`; its button deletes the row's duck.
    std::function<eng::Object*(eng::Object* parent, float y, const std::string& text, size_t index)>
        userPrefab;

    static inline eng::Ref<ArenaAdmin> instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Search();
    void AddBannedWord();
    void Delete(size_t index);
    void ShowUsers(const std::string& reply);

    // The form of one moderation request: "m", "key" (the MD5 of the method and the moderator
    // key), "p0".."pN"; nothing without an https endpoint and a moderator key.
    static std::optional<eng::FormFields> Form(const std::string& method,
                                               const std::vector<std::string>& params);
    static std::string Url();
    // A reply that reports success: a 2xx status whose text holds no error (and is exactly "OK"
    // for an action that changes the server).
    static bool Succeeded(const eng::HttpResult& result, bool needOk);

    // `then` hears the reply only when it reports success; anything else is logged and shown.
    eng::Routine SendMessageToServer(std::function<void(const std::string&)> then, std::string methodName,
                                     std::vector<std::string> parameters, bool needOk = false);

  private:
    void Report(const std::string& text);
};
