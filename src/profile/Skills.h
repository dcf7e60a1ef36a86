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

    // The member of a per-skill record (eight fields named after the skills) for a skill; null for a
    // value outside the eight.
    template <typename Record>
    static auto* Of(Record& record, Skill skill) {
        using Member = decltype(&record.speed);
        switch (skill) {
            case Skill::speed:
                return Member(&record.speed);
            case Skill::strength:
                return Member(&record.strength);
            case Skill::health:
                return Member(&record.health);
            case Skill::endurance:
                return Member(&record.endurance);
            case Skill::special:
                return Member(&record.special);
            case Skill::jumping:
                return Member(&record.jumping);
            case Skill::flying:
                return Member(&record.flying);
            case Skill::swimming:
                return Member(&record.swimming);
        }
        return Member(nullptr);
    }
};
