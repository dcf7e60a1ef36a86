#pragma once
// The duck's eight skills.
struct Skills {
    enum class Skill : int { speed = 1, strength = 2, health = 3, endurance = 4, special = 5, jumping = 6, flying = 7, swimming = 8 };
    static constexpr Skill kAll[] = {Skill::speed,   Skill::strength, Skill::health, Skill::endurance,
                                     Skill::special, Skill::jumping,  Skill::flying, Skill::swimming};
    static bool Valid(Skill s) { return static_cast<int>(s) >= 1 && static_cast<int>(s) <= 8; }
};
