#pragma once
// The duck's eight skills, with the icon and colour each shows across the game.
#include "engine/data/Refs.h"
#include "engine/math/Color.h"

struct Skills {
    enum class Skill : int {
        speed = 1,
        strength = 2,
        health = 3,
        endurance = 4,
        special = 5,
        jumping = 6,
        flying = 7,
        swimming = 8
    };
    static constexpr Skill kAll[] = {Skill::speed,   Skill::strength, Skill::health, Skill::endurance,
                                     Skill::special, Skill::jumping,  Skill::flying, Skill::swimming};
    static bool Valid(Skill s) { return static_cast<int>(s) >= 1 && static_cast<int>(s) <= 8; }

    // From the skill's "Training" info (loaded on first use); unset or white, logged, without one.
    static eng::SpriteRef GetIcon(Skill skill);
    static eng::Color GetColour(Skill skill);
    // Forgets the loaded infos (after the asset store changed, in tests).
    static void ForgetImageInfos();
};
