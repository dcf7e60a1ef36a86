#pragma once
// Receives the duck clips' events by name. Plays the effects that belong to the duck itself
// (footsteps, splashes, smoke, ripples, a hurt face, a camera shake) and hands the rest to whoever
// owns the duck in this scene: the battle, a racer or a training's duck. Scene-bound events check the
// loaded scene first, so the same clips run everywhere.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"

namespace eng {
class ParticleSystem;
}

class VavoAnimation : public eng::Behaviour {
    ENG_BEHAVIOUR(VavoAnimation)
  public:
    eng::TemplateRef smokePoof;
    eng::TemplateRef waterSplash;
    eng::ParticleSystem* waterRipples = nullptr;

    // Whether the overworld duck stands on a path tile; the overworld plugs this in.
    static inline std::function<bool()> overworldOnPath;
    // Shows the overworld's skill-not-learnt bubble for `seconds`; the overworld plugs this in.
    static inline std::function<void(int skill, float seconds)> showSkillNotLearntBubble;

    struct FootstepSound {
        std::string clip;
        float volume = 0;
    };
    // The footstep for a scene, ground, distance from the camera and variant 1..4.
    static FootstepSound ChooseFootstep(std::string_view scene, bool onPath, float distance, int variant);

    void Footstep();
    void Splash();
    void Poof();
    void TurnOnRipples();
    void TurnOffRipples();
    void PlaySFX(std::string clipName);
    void Hurt(float time);
    void CameraShake(float amount);
    void Hit() { BattleCall("Hit"); }
    void Shoot() { BattleCall("Shoot"); }
    void HideStaticWeapon() { BattleCall("HideStaticWeapon"); }
    void ShowStaticWeapon() { BattleCall("ShowStaticWeapon"); }
    void ShowSkillNotLearntBubble(int skill);
    void Step();
    void JumpReady();
    void EndOfHop();
    void StartAnimation() {}
    void StopAnimation() {}

  private:
    void BattleCall(const char* method);
    // Calls `method` on the first behaviour of type `type` on the parent or above; false when none.
    bool CallAbove(std::string_view type, std::string_view method);
    std::string SceneName() const;
};
