#pragma once
// The guide's first lessons in the Nest, one step of her tutorial at a time: moving (walk up to
// her), talking (chat with her), coins (hold three of the yard's) and the practice manhole (jump in), then
// off to the garden gate. Each step opens by itself once the last one is learnt. The profile keeps
// the lesson under way (saved as each is learnt), so a duck resumed from the title picks up there.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Vec.h"

class Dialogue;
class NPC;

class NestLessons : public eng::Behaviour {
    ENG_BEHAVIOUR(NestLessons)
  public:
    enum class Lesson { greeting, moving, talking, coins, manhole, done };
    static constexpr const char* kSteps = "Tutorials/Nest Tutorial";
    static constexpr float kFirstWords = 0.75f;  // seconds in the Nest before she speaks
    static constexpr float kNear = 1.6f;         // how close "over here" is
    static constexpr int kCoins = 3;
    static constexpr eng::Vec2 kManhole{-4, -15};
    static constexpr eng::Vec2 kManholeLanding{4, -15};

    Lesson lesson = Lesson::greeting;
    eng::AssetPtr<Dialogue> steps;

    // How many of the Nest's coins the profile holds (its coins lie below y -13).
    static int NestCoinsTaken();

    void Start() override;
    void Update() override;

  private:
    float wait_ = 0;
    bool inManhole_ = false;
    bool resumed_ = false;  // back from the title mid-way: she first repeats the lesson under way
    std::shared_ptr<Dialogue> reminder_;

    NPC* Guide() const;
    void Show(int step);
    void Advance();
    // Writes the lesson under way into the profile and stores it.
    void Keep();
};
