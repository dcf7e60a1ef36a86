#pragma once
// Statics that outlive a scene (what one scene hands the next, a session's flags, a run's counters)
// register once, next to themselves, how they go back to their first values. Each reset has one
// scope: the game session (run when a game is started or loaded), one scene (run as that scene
// loads, before any of its objects exist) or the program (run only by ResetAll, a test's clean
// start). Hooks that one area sets once for another are not state: they register no reset.
//
//   ENG_STATE_RESET(session, "Race hand-over", [] { RaceState::Reset(); })
//   ENG_SCENE_STATE_RESET("Race", "Race run", [] { Race::ResetRunStatics(); })
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class StateScope { session, scene, program };

class StateResets {
  public:
    using Reset = std::function<void()>;

    // `scene` names the scene of a scene-scoped reset and is ignored for the other scopes.
    static bool Add(StateScope scope, std::string owner, Reset reset, std::string scene = {});
    // A new game or a loaded one: every session reset.
    static void ResetSession();
    // The scene is loading: the resets registered for it, before its objects are built.
    static void ResetScene(std::string_view scene);
    // Every reset of every scope, as at program start.
    static void ResetAll();
    // The owners registered in a scope, in the order they registered.
    static std::vector<std::string> Owners(StateScope scope);
};

}  // namespace eng

#define ENG_STATE_RESET_CAT2(a, b) a##b
#define ENG_STATE_RESET_CAT(a, b) ENG_STATE_RESET_CAT2(a, b)
#define ENG_STATE_RESET(scope, owner, reset)                                             \
    [[maybe_unused]] static const bool ENG_STATE_RESET_CAT(eng_state_reset_, __COUNTER__) = \
        ::eng::StateResets::Add(::eng::StateScope::scope, owner, reset)
#define ENG_SCENE_STATE_RESET(sceneName, owner, reset)                                   \
    [[maybe_unused]] static const bool ENG_STATE_RESET_CAT(eng_state_reset_, __COUNTER__) = \
        ::eng::StateResets::Add(::eng::StateScope::scene, owner, reset, sceneName)
